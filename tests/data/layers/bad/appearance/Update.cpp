#include <QNetworkReply>
#include <QtNetwork>
#include <QImage>
