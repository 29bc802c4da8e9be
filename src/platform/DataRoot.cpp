/*
 * Works out the data location from the environment afresh on each call.
 */
#include "platform/DataRoot.h"

#include <QDir>

namespace platform {

QString DataRoot()
{
    QString root = qEnvironmentVariable("LADOVIR_DATA_ROOT");
    // A variable set to an empty string counts as unset.
    if (root.isEmpty())
        root = qEnvironmentVariable("XDG_DATA_HOME");
    if (root.isEmpty())
        root = QDir::homePath() + QStringLiteral("/.local/share");
    // "/data//" becomes "/data", but a lone "/" stays.
    while (root.size() > 1 && root.endsWith(QLatin1Char('/')))
        root.chop(1);
    return root;
}

QString DataFolderPath()
{
    return QDir(DataRoot()).filePath(QStringLiteral("LD2"));
}

} // namespace platform
