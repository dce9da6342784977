#include "kernel/FileWriter.h"

#include <QFileInfo>
#include <QSaveFile>

namespace Zelto {

namespace {

// The text with "%1" and "%2" replaced in one pass, so that a path holding
// "%2" stays as it is.
QString fillIn(const QString& text, const QString& path, const QString& reason)
{
    QString out;
    out.reserve(text.size() + path.size() + reason.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar next = i + 1 < text.size() ? text.at(i + 1) : QChar();
        if (text.at(i) == QLatin1Char('%') && (next == QLatin1Char('1') || next == QLatin1Char('2'))) {
            out += next == QLatin1Char('1') ? path : reason;
            ++i;
        } else {
            out += text.at(i);
        }
    }
    // An empty answer means success: a failure always says something.
    return out.isEmpty() ? fillIn(errorWritingTexts().write, path, reason) : out;
}

} // namespace

FileWriteTexts errorWritingTexts()
{
    const QString text = QStringLiteral("Error writing %1");
    return {text, text, text};
}

QString writeFileWhole(const QString& path, const FileContent& content, const FileWriteTexts& texts,
                       const FileWriteOptions& options)
{
    const bool existed = QFileInfo::exists(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | options.mode))
        return fillIn(texts.open, path, file.errorString());
    if (!existed && options.newFilePermissions != QFileDevice::Permissions())
        file.setPermissions(options.newFilePermissions);
    const bool written = !content || content(file);
    // commit() would close the file and flush what is left in the buffer,
    // but a failure of that flush does not stop its rename.
    if (!written || !file.flush() || file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return fillIn(texts.write, path, reason);
    }
    if (!file.commit())
        return fillIn(file.error() == QFileDevice::RenameError ? texts.rename : texts.write, path, file.errorString());
    return QString();
}

} // namespace Zelto
