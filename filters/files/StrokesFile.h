#pragma once
// filters/files/ holds the readers and writers of the files a person may
// hand the program: preset lists, strokes, mask and zone strokes, point and
// shield files, the bounded XML start, stored settings, and the effect
// table the preset files look effects up in. It stands on base/ only.
//
// Strokes files: what the user drew for an effect, kept in an XML file
// (".verdal") with one root element "verdaline" whose "type" names the kind
// of payload. This holds the frame every kind shares - atomic writing, the
// failure messages - and the direction-line kind "TrunkList".

#include "filters/files/Trunk.h"

#include <QString>

#include <functional>

class QIODevice;
class QWidget;
class QXmlStreamWriter;

namespace Zelto::Document::Filters {
namespace StrokesFile {

extern const char kRootElement[];
extern const char kTypeAttribute[];
extern const char kTrunkListType[];
// ".verdal"
QString extension();

// Untranslated details of write failures.
extern const char kDetailOpen[];
extern const char kDetailWrite[];
extern const char kDetailRename[];

// Writes the frame around a payload: declaration, the root with "type"
// (the payload adds further root attributes first, then its elements). The
// content goes to a unique temporary file beside the target that replaces
// it by an atomic rename once complete, so a failed write (no space, a
// stream error) leaves an existing file untouched and no temporary behind.
// False with a detail on failure.
using PayloadWriter = std::function<void(QXmlStreamWriter&)>;
bool writeFrame(const QString& path, const QString& type, const PayloadWriter& payload, QString* detail);

// Reads what an opened file holds, never more than maxBytes: the buffer
// grows with what arrives rather than by the cap.
enum class BoundedRead { Ok, TooLarge, Failed };
BoundedRead readBounded(QIODevice& device, qint64 maxBytes, QByteArray& out);
// The same over a file opened for reading; NotOpened when it does not open.
enum class FileRead { Ok, NotOpened, TooLarge, Failed };
FileRead readFileBounded(const QString& path, qint64 maxBytes, QByteArray& out);

// Message texts.
QString writeErrorTitle();
QString writeErrorText(const QString& path, const QString& detail);
QString loadErrorText(const QString& path);
QString wrongKindText(const QString& path, const QString& effectName);
// Critical boxes, one OK button.
void reportWriteError(QWidget* parent, const QString& path, const QString& detail);
void reportLoadError(QWidget* parent, const QString& path);
void reportWrongKind(QWidget* parent, const QString& path, const QString& effectName);

// --- Choosing a file (the effect window's import and export) -------------

// The application setting that remembers the last strokes file chosen.
extern const char kLastPathKey[];
// Where the file dialog opens: the folder of the remembered path (its own
// folder when it is a file, itself when a folder, its parent text when
// nothing exists there; the user-data folder when nothing is remembered),
// then the picture's name up to its last '.' plus ".verdal" ("Untitled"
// for an export of a nameless picture).
QString proposedPath(const QString& remembered, const QString& userDataFolder, const QString& pictureName,
                     bool exporting);

// --- Direction lines ("TrunkList") --------------------------------------

// Largest direction-line file read at all, and most lines taken from one:
// far beyond anything drawn by hand or built in.
constexpr qint64 kMaxTrunkFileBytes = qint64(8) << 20;
constexpr int kMaxTrunks = 65536;

// The root attribute "aspect" as written: width x 100 / height, rounded.
int writerAspect(int width, int height);
// A coordinate divided by the unit, as written: six significant digits.
QString formatCoordinate(float value);

// Units of the two axes for reading into a w x h picture. aspect is the
// root's attribute, null when the file has none.
struct Units
{
    double x;
    double y;
};
Units readerUnits(const QString* aspect, int width, int height);

// Reads the lines of a file into `lines` (replaced). `type` receives the
// root's type (empty when there is no "verdaline" root). False for an
// unreadable file, malformed XML, another kind, no usable line, or a file
// past kMaxTrunkFileBytes or kMaxTrunks.
bool readTrunkList(const QString& path, int width, int height, TrunkList& lines, QString* type);
// The same over the file's bytes.
bool parseTrunkList(const QByteArray& bytes, int width, int height, TrunkList& lines, QString* type);
// Writes the lines with the coordinates divided by the larger side.
bool writeTrunkList(const QString& path, const TrunkList& lines, int width, int height, QString* detail);

// The types the direction-line reader accepts.
bool isTrunkListType(const QString& type);

// Translated name of the effect(s) that own a kind of strokes file.
using EffectNameForType = std::function<QString(const QString& type)>;

// The reader and writer as the direction-line effects use them: each shows
// its own message box on failure. Loading leaves `lines` untouched unless
// it succeeds. Saving with no list fails; with an empty list it succeeds
// without touching the file.
bool loadTrunkList(QWidget* parent, const QString& path, int width, int height, TrunkList& lines,
                   const EffectNameForType& effectName);
bool saveTrunkList(QWidget* parent, const QString& path, const TrunkList* lines, int width, int height);

} // namespace StrokesFile
} // namespace Zelto::Document::Filters
