/*
 * Builds the window's toolbars from lists of command names held by TCommands, and registers each
 * toolbar's show/hide action with it. AddItems reads each entry by a small syntax: "-" is a
 * separator, "command>menu" is a drop-down button, and a registered menu name is a button that
 * only opens that menu. Anything else is a plain command action. Drop-down buttons are remembered.
 * Whenever TCommands emits Updated, RefreshDropDowns attaches or removes their menus, depending on
 * whether each menu can run.
 */
#include "app/Toolbars.h"

#include "ui/Commands.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace {

using R = TEnableRule;

} // namespace

TToolbars::TToolbars(TCommands& commands, QMainWindow* window, QMainWindow* editorPanel)
    : QObject(window), m_commands(commands) {
    // These two menus are registered here so that RefreshDropDowns can find them by name for the
    // navigation drop-downs added further down.
    m_commands.AddMenu("miPrevNavItem", "Обзор назад");
    m_commands.AddMenu("miNextNavItem", "Обзор вперед");

    tbStandard = AddToolBar(window, "tbStandard", "Стандартная", "miShowStandard");
    AddItems(tbStandard, {"actFileNew>miTemplates",
                          "actFileOpen>smiHistory",
                          "-",
                          "actFileSave",
                          "actFileSaveAs",
                          "actFileSaveAll",
                          "-",
                          "actClose",
                          "actDuplicate",
                          "-",
                          "actPrintPreview",
                          "actPrint",
                          "-",
                          "actWordWrap",
                          "actSpecChars",
                          "-",
                          "actOptions",
                          "-",
                          "actHelp",
                          "-",
                          "miDocType"});

    tbWorkingSet = AddToolBar(window, "tbWorkingSet", "Рабочий набор", "miShowWorkingSet");
    // The combo box is parented to the toolbar and added as a widget, not as a command, so
    // m_commands knows nothing of it.
    cbWorkingSet = new QComboBox(tbWorkingSet);
    cbWorkingSet->setObjectName("cbWorkingSet");
    cbWorkingSet->setFixedWidth(100);
    cbWorkingSet->view()->setMinimumWidth(96);
    cbWorkingSet->setEnabled(false);
    tbWorkingSet->addWidget(cbWorkingSet);
    AddItems(tbWorkingSet, {"-", "actSaveWorkingSet", "actDelWorkingSet"});
    // The break starts a new row in the top area. The two toolbars above share the first row, and
    // the three below share the second.
    window->addToolBarBreak();

    tbEdit = AddToolBar(window, "tbEdit", "Редактирование", "miShowEdit");
    AddItems(tbEdit, {"actEditUndo",
                      "actEditRedo",
                      "-",
                      "actEditCut",
                      "actEditCopy",
                      "actEditPaste",
                      "-",
                      "actMoveLeft",
                      "actMoveRight",
                      "-",
                      "actFind",
                      "actReplace",
                      "actFindBack",
                      "actFindNext",
                      "-",
                      "actFindFiles",
                      "-",
                      "actGoto",
                      "-",
                      "actToggleBookMark>miToggleBookmarks",
                      "actPrevBookMark",
                      "actNextBookMark",
                      "actClearBookMark"});

    tbRun = AddToolBar(window, "tbRun", "Запуск", "miShowRun");
    AddItems(tbRun, {"actRun", "actRunExternal", "actRunDebug"});

    tbNavigation = AddToolBar(window, "tbNavigation", "Навигация", "miShowNavigation");
    AddItems(tbNavigation, {"actPrevNavItem>miPrevNavItem", "actNextNavItem>miNextNavItem"});

    // This toolbar goes into the editor panel, not the main window. BuildFormatToolBar fills it
    // and registers its commands first.
    tbFormat = AddToolBar(editorPanel, "tbFormat", "Форматирование", "miShowFormat");
    BuildFormatToolBar();

    connect(&m_commands, &TCommands::Updated, this, &TToolbars::RefreshDropDowns);
}

QToolBar* TToolbars::AddToolBar(QMainWindow* host, const QString& name, const QString& caption,
                                const QString& switchName) {
    // The host window becomes the toolbar's parent and owner. The caption names the toolbar and
    // also labels its show switch.
    auto* bar = new QToolBar(caption, host);
    bar->setObjectName(name);
    bar->setIconSize(QSize(22, 22));
    host->addToolBar(Qt::TopToolBarArea, bar);
    // The toolbar's own toggle action is registered under switchName, for example miShowStandard
    // for tbStandard, so the switch can be found like any other command.
    m_commands.Adopt(switchName, bar->toggleViewAction(), caption);
    return bar;
}

void TToolbars::AddItems(QToolBar* bar, const QStringList& names) {
    for (const QString& name : names) {
        // The order of the tests matters. A name that contains '>' is never looked up whole, and
        // only names without one are tried as menus before commands.
        if (name == QLatin1String("-")) {
            bar->addSeparator();
        } else if (name.contains('>')) {
            // The entry splits at its first '>': "actFileNew>miTemplates" gives the command
            // actFileNew and the menu miTemplates.
            AddDropDown(bar, name.section('>', 0, 0), name.section('>', 1));
        } else if (m_commands.Menu(name)) {
            AddMenuButton(bar, name);
        } else {
            QAction* action = m_commands.Command(name);
            // In debug builds, a name that is neither a menu nor a command stops here, and the
            // message names it.
            Q_ASSERT_X(action, "TToolbars::AddItems", qPrintable(name));
            bar->addAction(action);
        }
    }
}

void TToolbars::AddDropDown(QToolBar* bar, const QString& command, const QString& menuName) {
    auto* button = new QToolButton(bar);
    // The button takes its text, icon and enabled state from the command's action. Its menu is
    // attached later, by RefreshDropDowns.
    button->setDefaultAction(m_commands.Command(command));
    button->setAutoRaise(true);
    button->setIconSize(bar->iconSize());
    // These connections keep the widget button's icon size and style in step with the toolbar's
    // later changes, as the toolbar's own action buttons already are.
    connect(bar, &QToolBar::iconSizeChanged, button, &QToolButton::setIconSize);
    connect(bar, &QToolBar::toolButtonStyleChanged, button, &QToolButton::setToolButtonStyle);
    bar->addWidget(button);
    m_dropDowns.push_back({button, menuName});
}

void TToolbars::AddMenuButton(QToolBar* bar, const QString& menuName) {
    QAction* action = m_commands.Command(menuName);
    bar->addAction(action);
    // InstantPopup makes any click open the menu. The cast leaves the button untouched if the
    // toolbar made no QToolButton for the action.
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action)))
        button->setPopupMode(QToolButton::InstantPopup);
}

void TToolbars::BuildFormatToolBar() {
    struct Button {
        const char* Name;
        const char* Hint;
        const char* Icon;
    };
    static const Button buttons[] = {
        {"btnBold", "Жирный", "format-text-bold"},
        {"btnItalic", "Курсив", "format-text-italic"},
        {"btnAlignLeft", "Выравнивание по левому краю", "format-justify-left"},
        {"btnAlignCenter", "Выравнивание по центру", "format-justify-center"},
        {"btnAlignRight", "Выравнивание по правому краю", "format-justify-right"},
        {"btnNumbering", "Нумерация строк", "format-list-ordered"},
        {"btnBullets", "Маркеры строк", "format-list-unordered"},
    };
    // Each button is registered as a command before AddItems below, which asserts that every plain
    // name resolves to one.
    for (const Button& b : buttons)
        m_commands.AddItem(b.Name, b.Hint, R::Document, TCheckRule::None, b.Icon, b.Hint);
    // miPalettes and miColors are registered as menus, so AddItems turns them into menu-opening
    // buttons rather than plain actions.
    m_commands.AddMenu("miPalettes", "Вставка", R::Document, {}, "insert-text",
                       "Вставка шаблонов в код");
    m_commands.AddMenu("miColors", "Цвет", R::Document, {}, "color-picker", "Вставка цвета в код");
    AddItems(tbFormat,
             {"btnBold", "btnItalic", "-", "btnAlignLeft", "btnAlignCenter", "btnAlignRight", "-",
              "btnNumbering", "btnBullets", "-", "miPalettes", "miColors"});
}

void TToolbars::RefreshDropDowns() {
    for (const DropDown& d : m_dropDowns) {
        // A menu that cannot run is treated as no menu at all, so the button loses its arrow until
        // the menu becomes operable again.
        QMenu* menu = m_commands.Operable(d.MenuName) ? m_commands.Menu(d.MenuName) : nullptr;
        // Buttons whose menu is unchanged are skipped, so an Updated signal does not reset every
        // button's menu and popup mode.
        if (d.Button->menu() == menu)
            continue;
        d.Button->setMenu(menu);
        // With a menu, MenuButtonPopup shows a separate arrow while a click on the button still
        // runs the command. Without one, the button acts as a plain command button.
        d.Button->setPopupMode(menu ? QToolButton::MenuButtonPopup : QToolButton::DelayedPopup);
    }
}
