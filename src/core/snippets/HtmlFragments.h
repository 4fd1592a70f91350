#pragma once

#include "core/snippets/CaretInsert.h"

#include <QString>
#include <vector>

// The picture palettes of the "Вставка" menu: ready-made HTML put in at the caret. A fragment's
// lines are separated by "\r"; the caret ends `CaretBack` characters left of the end of the
// insert, where the user types next.
struct THtmlPalette {
    enum class Insert {
        Indented, // every line after the first indented to the caret column
        Plain,    // as it is
    };
    QString Heading;
    Insert How = Insert::Indented;
    std::vector<TCaretInsert> Cells;
};

inline constexpr int kHtmlPaletteColumns = 6;

// "Основные", "Формы", "Невидимые", "Заголовок", "Фреймы" and "Символы", in menu order.
const std::vector<THtmlPalette>& HtmlPalettes();
