#pragma once

#include "settings/OptionsPage.h"
#include "settings/SettingBindings.h"

#include <QStringList>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TDesktopAssociations;
class TOptions;
class TPathBox;

// The page "Основные": the extensions this program opens by default on the desktop, where the
// file explorer starts, and what happens at start.
class TProgramPage : public TOptionsPage {
    Q_OBJECT
public:
    TProgramPage(TOptions& options, TDesktopAssociations& associations, QWidget* parent = nullptr);

    void Fill() override;
    // Sets the desktop's default of the added extensions and takes it away from the removed
    // ones; throws FileWriteError when the user's list of defaults cannot be written.
    void Store() override;

    // The extension of edAssociation goes into the list: lower-cased, with its dot, once.
    void AddAssociation();
    // The selected extension leaves the list once the user agrees.
    void RemoveAssociation();
    QStringList Associations() const;

    QLineEdit* edAssociation;
    QPushButton* btnAddAssociation;
    QPushButton* btnRemoveAssociation;
    QListWidget* clbAssociations;
    QRadioButton* rbLastDir;
    QRadioButton* rbThisDir;
    TPathBox* edDirMyComp;
    QCheckBox* cbNewDocument;
    QCheckBox* cbReopenDocuments;
    QCheckBox* cbAutoSave;
    QSpinBox* seAutoSaveTime;

private:
    void UpdateEnabled();

    TOptions& m_options;
    TDesktopAssociations& m_associations;
    TSettingBindings m_bindings;
    QStringList m_defaultsAtFill; // the extensions this program was the default of
};
