#pragma once
// Metadata of a document version: a tree of named sections addressed by
// slash-separated paths, each holding keyed values. Sections follow the
// document's copy-on-write discipline; values that are no plain Qt type
// travel as VariantDataHolder objects inside a QVariant.

#include "document/model/Scriptable.h"

#include <QByteArray>
#include <QList>
#include <QVariant>

#include <vector>

namespace Zelto {
namespace Document {

// Paths and components longer than this are invalid.
constexpr int kMaxMetaDataPath = 4095;

class VariantDataHolder : public RefCountedMT, public Tagged
{
public:
    using ptr_t = RefPtr<VariantDataHolder>;

    VariantDataHolder() = default;
    // A copy has count 0 and a fresh tag; subclasses copy their own fields.
    VariantDataHolder(const VariantDataHolder&) : RefCountedMT(), Tagged() {}
    ~VariantDataHolder() override;

    static int metaTypeId();
    static QVariant toVariant(const ptr_t& holder);
    // The holder inside a QVariant of the registered type; null for any
    // other content.
    static ptr_t fromVariant(const QVariant& value);
};

class MetaDataSection : public Scriptable
{
    Q_OBJECT
public:
    using ptr_t = CowPtr<MetaDataSection>;
    struct Entry
    {
        QByteArray key;
        QVariant value;
    };

    MetaDataSection();
    explicit MetaDataSection(const QByteArray& path);
    // Copies path, name and entries; shares every subsection.
    MetaDataSection(const MetaDataSection& other);
    Scriptable* clone() const override;

    // The slot holding the section at the relative path, or a null holder.
    const ptr_t& section(const char* path) const;
    // The slot of the section at the path after detaching every section on
    // the way and creating the missing ones; null for an invalid path.
    ptr_t* sectionForWrite(const char* path);
    bool removeSection(const char* path);

    bool contains(const char* key) const;
    const QVariant* find(const char* key) const;
    QVariant value(const char* key) const;
    // True when the key existed (its value replaced in place), false when
    // the entry was appended.
    bool setValue(const char* key, const QVariant& value);
    bool remove(const char* key);

    const QByteArray& name() const { return m_name; }
    const QByteArray& path() const { return m_path; }
    const std::vector<Entry>& entries() const { return m_entries; }
    const std::vector<ptr_t>& subsections() const { return m_subsections; }
    bool isEmpty() const { return m_entries.empty() && m_subsections.empty(); }

    // Takes a QVariant holder out of the section for writing: a shared holder
    // is replaced by a copy made with H's copy constructor; an absent key
    // gets a new H. Null when the key holds something that is not an H.
    template <class H>
    RefPtr<H> holderForWrite(const char* key);

private:
    int indexOfKey(const char* key) const;
    int indexOfSection(const QByteArray& name) const;
    QVariant* findForWrite(const char* key);

    QByteArray m_path;
    QByteArray m_name;
    std::vector<Entry> m_entries;
    std::vector<ptr_t> m_subsections;
};

class MetaData : public Scriptable
{
    Q_OBJECT
public:
    using ptr_t = CowPtr<MetaData>;

    MetaData();
    // Shares the root section.
    MetaData(const MetaData& other);
    Scriptable* clone() const override;

    // The root for a null, empty or blank-and-slash path.
    const MetaDataSection::ptr_t& section(const char* path) const;
    MetaDataSection::ptr_t* sectionForWrite(const char* path);
    bool removeSection(const char* path);

    const MetaDataSection::ptr_t& root() const { return m_root; }

private:
    MetaDataSection::ptr_t m_root;
};

// The path without blanks and slashes at either end.
QByteArray trimMetaDataPath(const char* path);

template <class H>
RefPtr<H> MetaDataSection::holderForWrite(const char* key)
{
    if (QVariant* stored = findForWrite(key)) {
        // A copied section shares its variants' data rather than the holder
        // references inside; unshare the variant so the count below tells.
        stored->detach();
        VariantDataHolder::ptr_t held = VariantDataHolder::fromVariant(*stored);
        H* typed = dynamic_cast<H*>(held.get());
        if (!typed)
            return RefPtr<H>();
        // Besides our local reference, the stored variant holds one.
        if (typed->refCount() > 2) {
            RefPtr<H> copy(new H(*typed));
            *stored = VariantDataHolder::toVariant(copy);
            return copy;
        }
        return RefPtr<H>(typed);
    }
    RefPtr<H> fresh(new H());
    setValue(key, VariantDataHolder::toVariant(fresh));
    return fresh;
}

} // namespace Document
} // namespace Zelto

Q_DECLARE_METATYPE(Zelto::Document::VariantDataHolder::ptr_t)

// A holder pointer lives inside its QVariant, so that every copy of the
// value (an older document version, an undo step) owns the holder too and
// holderForWrite copies a shared holder instead of changing it in place.
Q_DECLARE_TYPEINFO(Zelto::Document::VariantDataHolder::ptr_t, Q_MOVABLE_TYPE);
