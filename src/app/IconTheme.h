#pragma once

// Sets the freedesktop icon theme the program's icons come from, so the look does not depend on
// the desktop (a bare X server or the offscreen platform has no theme of its own).
void UseIconTheme();
