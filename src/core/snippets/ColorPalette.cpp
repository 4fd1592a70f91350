/*
 * Holds a 72-colour grid as 32-bit values, moves it to and from palette files byte by byte, and
 * lists the palette files of a folder. TColorPalette starts from the built-in grid and replaces it
 * only with a copy that a file was laid over. It tells the names only when a handler is installed
 * or when Rescan runs.
 */
#include "core/snippets/ColorPalette.h"

#include "core/text/AtomicFile.h"
#include "core/workspace/FolderStoreNames.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace {

// The built-in palette in rows: light, pale, full, darker and dark tints of grey, red, orange,
// yellow, green, cyan, blue and magenta; the last three rows white.
constexpr std::array<TPaletteColor, 48> kDefaultTints = {
    PaletteColor(0xFF, 0xFF, 0xFF), PaletteColor(0xFF, 0xC0, 0xC0), PaletteColor(0xFF, 0xE0, 0xC0),
    PaletteColor(0xFF, 0xFF, 0xC0), PaletteColor(0xC0, 0xFF, 0xC0), PaletteColor(0xC0, 0xFF, 0xFF),
    PaletteColor(0xC0, 0xC0, 0xFF), PaletteColor(0xFF, 0xC0, 0xFF), //
    PaletteColor(0xE0, 0xE0, 0xE0), PaletteColor(0xFF, 0x80, 0x80), PaletteColor(0xFF, 0xC0, 0x80),
    PaletteColor(0xFF, 0xFF, 0x80), PaletteColor(0x80, 0xFF, 0x80), PaletteColor(0x80, 0xFF, 0xFF),
    PaletteColor(0x80, 0x80, 0xFF), PaletteColor(0xFF, 0x80, 0xFF), //
    PaletteColor(0xC0, 0xC0, 0xC0), PaletteColor(0xFF, 0x00, 0x00), PaletteColor(0xFF, 0x80, 0x00),
    PaletteColor(0xFF, 0xFF, 0x00), PaletteColor(0x00, 0xFF, 0x00), PaletteColor(0x00, 0xFF, 0xFF),
    PaletteColor(0x00, 0x00, 0xFF), PaletteColor(0xFF, 0x00, 0xFF), //
    PaletteColor(0x80, 0x80, 0x80), PaletteColor(0xC0, 0x00, 0x00), PaletteColor(0xC0, 0x40, 0x00),
    PaletteColor(0xC0, 0xC0, 0x00), PaletteColor(0x00, 0xC0, 0x00), PaletteColor(0x00, 0xC0, 0xC0),
    PaletteColor(0x00, 0x00, 0xC0), PaletteColor(0xC0, 0x00, 0xC0), //
    PaletteColor(0x40, 0x40, 0x40), PaletteColor(0x80, 0x00, 0x00), PaletteColor(0x80, 0x40, 0x00),
    PaletteColor(0x80, 0x80, 0x00), PaletteColor(0x00, 0x80, 0x00), PaletteColor(0x00, 0x80, 0x80),
    PaletteColor(0x00, 0x00, 0x80), PaletteColor(0x80, 0x00, 0x80), //
    PaletteColor(0x00, 0x00, 0x00), PaletteColor(0x40, 0x00, 0x00), PaletteColor(0x80, 0x40, 0x40),
    PaletteColor(0x40, 0x40, 0x00), PaletteColor(0x00, 0x40, 0x00), PaletteColor(0x00, 0x40, 0x40),
    PaletteColor(0x00, 0x00, 0x40), PaletteColor(0x40, 0x00, 0x40),
};

} // namespace

// Reads the channels back with RedOf, GreenOf and BlueOf, so PaletteColor(0xFF, 0x80, 0x00) gives
// "#FF8000".
QString HtmlColorCode(TPaletteColor color) {
    return QString::asprintf("#%02X%02X%02X", RedOf(color), GreenOf(color), BlueOf(color));
}

TPaletteColors TPaletteColors::Default() {
    TPaletteColors palette;
    // The fill runs first so that cells 48 to 71, which the 48 tints do not reach, stay white.
    palette.Colors.fill(PaletteColor(0xFF, 0xFF, 0xFF));
    std::copy(kDefaultTints.begin(), kDefaultTints.end(), palette.Colors.begin());
    return palette;
}

void TPaletteColors::Overlay(const QByteArray& bytes) {
    // Bytes past kFileSize are ignored. An empty array gives a count of 0 and changes nothing.
    const qsizetype count = std::min<qsizetype>(bytes.size(), kFileSize);
    for (qsizetype i = 0; i < count; ++i) {
        // Byte i replaces byte i % 4 of colour i / 4, low byte first. Six bytes set colour 0 whole
        // and the red and green of colour 1, whose blue and high byte stay as they were.
        const int shift = int(i % 4) * 8;
        TPaletteColor& color = Colors[size_t(i / 4)];
        color = (color & ~(TPaletteColor(0xFF) << shift)) |
                TPaletteColor(static_cast<unsigned char>(bytes[i])) << shift;
    }
}

// Writes each colour low byte first, the reverse of Overlay, giving 72 × 4 = 288 bytes that a
// later LoadFile lays back exactly.
QByteArray TPaletteColors::Bytes() const {
    QByteArray bytes;
    bytes.reserve(kFileSize);
    for (const TPaletteColor color : Colors)
        for (int shift = 0; shift < 32; shift += 8)
            bytes.append(char(color >> shift & 0xFF));
    return bytes;
}

void TPaletteColors::LoadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("%1: %2").arg(path, file.errorString()).toStdString());
    // A longer file is read only up to kFileSize bytes.
    Overlay(file.read(kFileSize));
}

void TPaletteColors::SaveFile(const QString& path) const {
    WriteFileAtomically(path, Bytes());
}

TColorPalette::TColorPalette(QString folder, QString extension)
    : m_folder(std::move(folder)), m_extension(std::move(extension)) {
    ScanFolder();
}

void TColorPalette::SetOnNamesChanged(NamesChanged handler) {
    m_onNamesChanged = std::move(handler);
    if (m_onNamesChanged)
        m_onNamesChanged(m_names);
}

// Tells no handler, so the constructor's scan tells nobody and Rescan does the telling.
void TColorPalette::ScanFolder() {
    m_names = FolderStoreNames(m_folder, m_extension);
}

void TColorPalette::Rescan() {
    ScanFolder();
    if (m_onNamesChanged)
        m_onNamesChanged(m_names);
}

void TColorPalette::LoadPalette(const QString& name) {
    // Works on a copy so that the grid changes only when LoadFile returned without throwing.
    TPaletteColors colors = m_colors;
    colors.LoadFile(PalettePath(name));
    m_colors = colors;
}

void TColorPalette::ResetToDefault() {
    m_colors = TPaletteColors::Default();
}

QString TColorPalette::PalettePath(const QString& name) const {
    return QDir(m_folder).filePath(name + m_extension);
}
