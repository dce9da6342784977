#pragma once
// The one way the program writes a file: the content goes to a temporary
// file beside the target, which takes the target's place only once the
// whole content has reached the disk. A small content can sit in the write
// buffer until the file is closed, and QSaveFile::commit() does not notice
// when that last flush fails (a full disk, a file-size limit): it renames
// the short file over the old one. So the buffer is flushed and the
// device's error looked at before the commit, and any failure cancels the
// write: the old file stays whole and no temporary file is left.

#include <QFileDevice>
#include <QIODevice>
#include <QString>

#include <functional>

namespace Zelto {

// What a failed write reports, one text per step. "%1" in a text stands for
// the target path, "%2" for the system's reason.
struct FileWriteTexts
{
    QString open;   // the temporary file could not be made
    QString write;  // the content, its flush or the device failed
    QString rename; // the finished file could not replace the target
};

// "Error writing %1" for every step.
FileWriteTexts errorWritingTexts();

// Writes the content into the device; false when it failed on its own
// (a stream error, nothing to write).
using FileContent = std::function<bool(QIODevice& device)>;

struct FileWriteOptions
{
    // Added to WriteOnly (Text for the XML and text files).
    QIODevice::OpenMode mode = QIODevice::NotOpen;
    // The permissions of a file that did not exist; an existing one keeps
    // its own. Empty: the system's default for a new file.
    QFileDevice::Permissions newFilePermissions;
};

// Writes `path` whole or not at all. Returns an empty text on success,
// otherwise the text of the step that failed, filled in.
QString writeFileWhole(const QString& path, const FileContent& content, const FileWriteTexts& texts,
                       const FileWriteOptions& options = FileWriteOptions());

} // namespace Zelto
