#pragma once

#include <QString>
#include <QStringList>

// The folder holding Settings.ini and the data folders. Resolved in this order: `--home DIR`,
// KESTRUNE_HOME, the executable's folder when it holds the data and is writable, otherwise
// $XDG_CONFIG_HOME/kestrune (~/.config/kestrune), seeded on first use from the shipped data.
struct ProgramHomeInputs {
    QString homeArgument;           // value of --home, empty when absent
    QString homeEnvironment;        // value of KESTRUNE_HOME
    QString executableFolder;       // folder of the running executable
    QString xdgConfigHome;          // value of XDG_CONFIG_HOME
    QString userHome;               // the user's home folder
    QStringList shippedDataFolders; // where the installed data may live, searched in order
};

// Returns the home folder (absolute, ending without a separator). A chosen home that does not
// hold the data yet is created and seeded from the shipped data.
QString ResolveProgramHome(const ProgramHomeInputs& inputs);

// A folder holds the program's data when it has a Syntax folder in it.
bool HoldsProgramData(const QString& folder);
