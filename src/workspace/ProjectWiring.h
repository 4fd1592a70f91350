#pragma once

class TApp;

// Puts the project manager into its panel and connects the project commands to it.
void WireProjects(TApp& app);
