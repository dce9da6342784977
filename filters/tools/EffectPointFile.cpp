#include "filters/files/EffectPointFile.h"

#include "filters/files/MaskStrokesFile.h"
#include "filters/files/StrokesFile.h"
#include "filters/tools/ToolFilter.h"

#include "document/model/WorkSpace.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QXmlStreamWriter>

namespace Zelto::Document::Filters {
namespace EffectPointFile {

using DataStorage::DataChannel;

namespace {

bool isEmptyShield(const DataChannel& shield)
{
    if (shield.width() < 1 || shield.height() < 1)
        return true;
    std::uint8_t v = 0;
    return shield.isUniform(&v) && v == 0;
}

} // namespace

bool write(const QString& path, const QString& type, const ElementWriter& elements, const DataChannel& shield,
           QString* detail)
{
    QByteArray png;
    if (!isEmptyShield(shield)) {
        png = MaskStrokesFile::encodeChannel(shield, false);
        if (png.isEmpty()) {
            if (detail)
                detail->clear();
            return false;
        }
    }
    return StrokesFile::writeFrame(path, type, [&](QXmlStreamWriter& xml) {
        if (elements)
            elements(xml);
        if (!png.isEmpty())
            xml.writeTextElement(QLatin1String(kStrokesElement), QString::fromLatin1(png.toBase64()));
    }, detail);
}

void commitLoadedShield(ToolFilter& filter, const QImage& strokes)
{
    DataStorage::DataPyramid& shield = filter.shieldPyramid();
    if (!strokes.isNull() && shield.levelCount() > 0)
        if (DataChannel* c = shield.channelRW(Strokes::ShieldChannel)) {
            applyStrokes(strokes, *c);
            shield.touch();
        }
    if (WorkSpace* ws = filter.workSpace()) {
        if (!ws->inTransaction()) {
            ws->TransactionBegin(QCoreApplication::translate("UndoRedo", "Load strokes"), QString(), Job::UndoEdit);
            filter.ParamsToDocument(ws);
            filter.storeStrokeChannels(DataStorage::RectSet());
            filter.OnStrokesChanged();
            ws->TransactionCommit();
        }
    }
    if (FilterHostUi* ui = filter.host()) {
        if (ui->btnBefore && !ui->btnBefore->isChecked())
            ui->btnBefore->click();
        if (ui->btnShowStroke && !ui->btnShowStroke->isChecked())
            ui->btnShowStroke->setChecked(true);
    }
}

QString failureText(const QString& path, const ReadResult& result, const QString& effectName)
{
    if (result.status == ReadStatus::WrongType && !result.type.isEmpty())
        return StrokesFile::wrongKindText(path, effectName);
    return StrokesFile::loadErrorText(path) + QLatin1Char('\n') + QString::fromLatin1(failureDetail(result.status));
}

} // namespace EffectPointFile
} // namespace Zelto::Document::Filters
