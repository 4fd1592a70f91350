#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

// A colour as the palette files keep it: red in the low byte, then green, then blue; the high
// byte is 0.
using TPaletteColor = std::uint32_t;

constexpr TPaletteColor PaletteColor(int red, int green, int blue) {
    return TPaletteColor(red & 0xFF) | TPaletteColor(green & 0xFF) << 8 |
           TPaletteColor(blue & 0xFF) << 16;
}
constexpr int RedOf(TPaletteColor color) {
    return int(color & 0xFF);
}
constexpr int GreenOf(TPaletteColor color) {
    return int(color >> 8 & 0xFF);
}
constexpr int BlueOf(TPaletteColor color) {
    return int(color >> 16 & 0xFF);
}

// The colour as HTML writes it: "#" and red, green and blue as two upper-case hexadecimal
// digits each.
QString HtmlColorCode(TPaletteColor color);

// The grid of a colour palette: 9 rows of 8 colours, cell (column, row) at row * 8 + column.
struct TPaletteColors {
    static constexpr int kColumns = 8;
    static constexpr int kRows = 9;
    static constexpr int kCount = kColumns * kRows;
    // A palette file holds the colours as 32-bit little-endian values in row order.
    static constexpr int kFileSize = kCount * 4;

    std::array<TPaletteColor, kCount> Colors{};

    // Cell `index` of the grid in row order.
    struct Cell {
        int Column;
        int Row;
    };
    static constexpr Cell CellAt(int index) { return {index % kColumns, index / kColumns}; }

    TPaletteColor At(int column, int row) const { return Colors.at(IndexOf(column, row)); }
    void Set(int column, int row, TPaletteColor color) { Colors.at(IndexOf(column, row)) = color; }

    // The built-in palette.
    static TPaletteColors Default();
    // Lays the first bytes of a palette file over the colours, at most kFileSize of them: a
    // shorter file changes only the colours (or the bytes of a colour) it holds.
    void Overlay(const QByteArray& bytes);
    QByteArray Bytes() const;
    // Overlay with the file at `path`; throws std::runtime_error when it cannot be read.
    void LoadFile(const QString& path);
    // Writes the kFileSize bytes atomically; throws FileWriteError when refused.
    void SaveFile(const QString& path) const;
    bool operator==(const TPaletteColors&) const = default;

private:
    static constexpr size_t IndexOf(int column, int row) { return size_t(row * kColumns + column); }
};

// The colour palettes: the grid of the "Цвет" menu and the palette files "<name>.pal" of a
// folder that can replace it for the rest of the session.
class TColorPalette {
public:
    static inline const QString kExtension = QStringLiteral(".pal");

    using NamesChanged = std::function<void(const QStringList&)>;

    // Lists the palette files of `folder`; the grid is the built-in palette.
    explicit TColorPalette(QString folder, QString extension = kExtension);

    // Installs the handler told after the names were listed anew, and tells it at once.
    void SetOnNamesChanged(NamesChanged handler);
    // Lists the palette files again and tells the names (after a palette was saved).
    void Rescan();

    TPaletteColor ColorAt(int column, int row) const { return m_colors.At(column, row); }
    QString ColorCode(int column, int row) const { return HtmlColorCode(ColorAt(column, row)); }
    const TPaletteColors& Colors() const { return m_colors; }
    // Overlays the grid with the palette file `name`; throws std::runtime_error when it cannot
    // be read, leaving the grid as it was.
    void LoadPalette(const QString& name);
    void ResetToDefault();

    const QString& Folder() const { return m_folder; }
    const QStringList& PaletteNames() const { return m_names; }
    // The path of the palette file `name`.
    QString PalettePath(const QString& name) const;

private:
    void ScanFolder();

    QString m_folder;
    QString m_extension;
    QStringList m_names;
    TPaletteColors m_colors = TPaletteColors::Default();
    NamesChanged m_onNamesChanged;
};
