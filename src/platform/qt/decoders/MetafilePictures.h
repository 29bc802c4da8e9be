#pragma once
// Windows metafiles (WMF, placeable or not, and EMF with its EMF+ records)
// as a picture format of Qt's picture reader, found by content like every
// other picture: whatever reads a picture reads a metafile too. The
// decoding runs in the decoder program (DecoderProcess.h).
//
// The reader's size is the metafile's own at 96 dots per inch; a scaled
// size asked of the reader draws the metafile from its vectors at that
// size. Made known to Qt by Q_IMPORT_PLUGIN(MetafilePictures) in the
// program that reads pictures.

#include <QImageIOHandler>
#include <QImageIOPlugin>

namespace platform {

class MetafileHandler : public QImageIOHandler {
 public:
  bool canRead() const override;
  bool read(QImage* image) override;
  QVariant option(ImageOption option) const override;
  void setOption(ImageOption option, const QVariant& value) override;
  bool supportsOption(ImageOption option) const override;

  // Whether the bytes ahead in `device` begin a metafile; left unread.
  static bool CanRead(QIODevice* device);

 private:
  QSize scaledSize_;
};

class MetafilePictures : public QImageIOPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "MetafilePictures.json")
 public:
  Capabilities capabilities(QIODevice* device, const QByteArray& format) const override;
  QImageIOHandler* create(QIODevice* device, const QByteArray& format = QByteArray()) const override;
};

}  // namespace platform
