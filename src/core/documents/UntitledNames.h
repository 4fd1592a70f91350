#pragma once

#include <QString>
#include <QStringList>

// The caption of a new untitled document: "Документ n" with the lowest n from 1 that no open
// document has as its name. `documentNames` includes the new document itself.
QString UntitledCaption(const QStringList& documentNames);
