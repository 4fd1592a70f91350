#pragma once

class TApp;

// "Шаблоны кода..." and "Корректировка кода...": the dialogs that edit the code templates and the
// corrections of `app`.
void WireCodeTemplates(TApp& app);
