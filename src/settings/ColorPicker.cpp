/*
 * Implements a colour button whose menu lists the basic colours, a no-colour entry and the colour
 * dialog. Every choice goes through Pick, which updates icon and caption through SetColor and then
 * emits ColorPicked. SetColor alone changes what is shown without emitting. Colours are kept as
 * colour references, converted to and from RGB by the scheme file's helpers.
 */
#include "settings/ColorPicker.h"

#include "core/syntax/SchemeFile.h"
#include "ui/Dialogs.h"

#include <QMenu>
#include <QPainter>
#include <QPixmap>

namespace {

struct NamedColor {
    const char* Name;
    quint32 Rgb;
};

constexpr NamedColor kBasicColors[] = {
    {"Чёрный", 0x000000},       {"Бордовый", 0x800000},    {"Зелёный", 0x008000},
    {"Оливковый", 0x808000},    {"Тёмно-синий", 0x000080}, {"Фиолетовый", 0x800080},
    {"Сине-зелёный", 0x008080}, {"Серый", 0x808080},       {"Серебристый", 0xC0C0C0},
    {"Красный", 0xFF0000},      {"Лайм", 0x00FF00},        {"Жёлтый", 0xFFFF00},
    {"Синий", 0x0000FF},        {"Фуксия", 0xFF00FF},      {"Голубой", 0x00FFFF},
    {"Белый", 0xFFFFFF},
};

// Side of the square swatch icons, in pixels.
constexpr int kSwatch = 14;

QIcon Swatch(int colorRef) {
    QPixmap pixmap(kSwatch, kSwatch);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::gray);
    if (IsOwnColor(colorRef)) {
        painter.setBrush(QColor::fromRgb(RgbOfColorRef(colorRef)));
        // The rectangle is one pixel short so that its one-pixel outline ends on the pixmap's last
        // row and column.
        painter.drawRect(0, 0, kSwatch - 1, kSwatch - 1);
    } else {
        // No colour is shown as an empty outlined square crossed by a diagonal.
        painter.drawRect(0, 0, kSwatch - 1, kSwatch - 1);
        painter.drawLine(0, kSwatch - 1, kSwatch - 1, 0);
    }
    return QIcon(pixmap);
}

QString ColorCaption(int colorRef) {
    if (!IsOwnColor(colorRef))
        return QStringLiteral("Нет цвета");
    const quint32 rgb = RgbOfColorRef(colorRef);
    for (const NamedColor& named : kBasicColors)
        if (named.Rgb == rgb)
            return QString::fromUtf8(named.Name);
    // A colour with no basic name shows its hex name instead, such as "#1A2B3C".
    return QColor::fromRgb(rgb).name().toUpper();
}

} // namespace

TColorPicker::TColorPicker(QWidget* parent) : QToolButton(parent), m_color(ColorNone) {
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* menu = new QMenu(this);
    for (const NamedColor& named : kBasicColors) {
        const int colorRef = ColorRefOfRgb(named.Rgb);
        menu->addAction(Swatch(colorRef), QString::fromUtf8(named.Name), this,
                        [this, colorRef] { Pick(colorRef); });
    }
    menu->addSeparator();
    miNoColor = menu->addAction(Swatch(ColorNone), QStringLiteral("Нет цвета"), this,
                                [this] { Pick(ColorNone); });
    miMoreColors =
        menu->addAction(QStringLiteral("Другие цвета..."), this, &TColorPicker::MoreColors);
    setMenu(menu);
    SetColor(ColorNone);
}

void TColorPicker::SetColor(int colorRef) {
    m_color = colorRef;
    setIcon(Swatch(colorRef));
    setText(ColorCaption(colorRef));
}

void TColorPicker::Pick(int colorRef) {
    SetColor(colorRef);
    emit ColorPicked(colorRef);
}

void TColorPicker::MoreColors() {
    const QColor initial =
        IsOwnColor(m_color) ? QColor::fromRgb(RgbOfColorRef(m_color)) : QColor(Qt::white);
    const QColor chosen = CurrentDialogs().Color(window(), initial);
    // An invalid colour means nothing was chosen, so nothing is picked. The mask drops the alpha
    // byte, so 0xFF1A2B3C becomes 0x1A2B3C before conversion.
    if (chosen.isValid())
        Pick(ColorRefOfRgb(chosen.rgb() & 0xFFFFFFu));
}
