#pragma once

#include <QString>

// Why a file operation failed, in Russian, from the system's error code (errno): "на диске нет
// места", "нет доступа", ... An unusual code is named with its number.
QString FileErrorReason(int error);
