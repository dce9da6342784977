#include "document/model/MetaData.h"

#include "document/model/DocLog.h"

#include <cctype>
#include <cstring>

namespace Zelto {
namespace Document {

namespace {

const MetaDataSection::ptr_t& nullSection()
{
    // Read-only: callers can test it but never write through it.
    static const MetaDataSection::ptr_t null;
    return null;
}

bool isTrimmed(char c)
{
    return c == '/' || std::isspace(static_cast<unsigned char>(c));
}

void logPath(const char* literal, const QByteArray& path)
{
    qCCritical(lcDoc).noquote() << literal << QString::fromLatin1(path);
}

// Splits the next component off a trimmed path: the component and the text
// after its '/' (hasRest false at the end).
struct Component
{
    QByteArray name;
    QByteArray rest;
    bool hasRest = false;
};

Component splitComponent(const QByteArray& path)
{
    Component c;
    const int slash = path.indexOf('/');
    if (slash < 0) {
        c.name = path;
        return c;
    }
    c.name = path.left(slash);
    c.rest = path.mid(slash + 1);
    c.hasRest = true;
    return c;
}

bool validComponent(const QByteArray& name)
{
    return !name.isEmpty() && name.size() <= kMaxMetaDataPath;
}

} // namespace

QByteArray trimMetaDataPath(const char* path)
{
    if (!path)
        return QByteArray();
    const char* begin = path;
    while (*begin && isTrimmed(*begin))
        ++begin;
    const char* end = begin + std::strlen(begin);
    while (end > begin && isTrimmed(end[-1]))
        --end;
    return QByteArray(begin, int(end - begin));
}

// --- VariantDataHolder -------------------------------------------------------

VariantDataHolder::~VariantDataHolder() = default;

int VariantDataHolder::metaTypeId()
{
    static const int id = qRegisterMetaType<VariantDataHolder::ptr_t>("Zelto::Document::VariantDataHolder::ptr_t");
    return id;
}

QVariant VariantDataHolder::toVariant(const ptr_t& holder)
{
    return QVariant(metaTypeId(), &holder);
}

VariantDataHolder::ptr_t VariantDataHolder::fromVariant(const QVariant& value)
{
    if (value.userType() != metaTypeId() || !value.constData())
        return ptr_t();
    return *static_cast<const ptr_t*>(value.constData());
}

// --- MetaDataSection ---------------------------------------------------------

MetaDataSection::MetaDataSection()
{
    setObjectName(QStringLiteral("MetaDataSection"));
}

MetaDataSection::MetaDataSection(const QByteArray& path) : m_path(path)
{
    setObjectName(QStringLiteral("MetaDataSection"));
    const int slash = path.lastIndexOf('/');
    if (slash >= 0)
        m_name = path.mid(slash + 1);
}

MetaDataSection::MetaDataSection(const MetaDataSection& other)
    : Scriptable(other), m_path(other.m_path), m_name(other.m_name), m_entries(other.m_entries),
      m_subsections(other.m_subsections)
{
}

Scriptable* MetaDataSection::clone() const
{
    return new MetaDataSection(*this);
}

int MetaDataSection::indexOfKey(const char* key) const
{
    if (!key)
        return -1;
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (qstricmp(m_entries[i].key.constData(), key) == 0)
            return int(i);
    return -1;
}

int MetaDataSection::indexOfSection(const QByteArray& name) const
{
    for (size_t i = 0; i < m_subsections.size(); ++i)
        if (qstricmp(m_subsections[i]->m_name.constData(), name.constData()) == 0)
            return int(i);
    return -1;
}

const MetaDataSection::ptr_t& MetaDataSection::section(const char* path) const
{
    QByteArray rest = trimMetaDataPath(path);
    if (rest.isEmpty() || rest.size() > kMaxMetaDataPath)
        return nullSection();
    const MetaDataSection* node = this;
    for (;;) {
        const Component c = splitComponent(rest);
        if (!validComponent(c.name)) {
            logPath("Invalid section path", rest);
            return nullSection();
        }
        const int i = node->indexOfSection(c.name);
        if (i < 0)
            return nullSection();
        if (!c.hasRest)
            return node->m_subsections[size_t(i)];
        node = node->m_subsections[size_t(i)].get();
        rest = c.rest;
    }
}

MetaDataSection::ptr_t* MetaDataSection::sectionForWrite(const char* path)
{
    const QByteArray whole = path ? QByteArray(path) : QByteArray();
    QByteArray rest = trimMetaDataPath(path);
    if (rest.isEmpty() || rest.size() > kMaxMetaDataPath) {
        logPath("Invalid subsection path:", whole);
        return nullptr;
    }
    MetaDataSection* node = this;
    for (;;) {
        const Component c = splitComponent(rest);
        if (!validComponent(c.name)) {
            logPath("Invalid section path", rest);
            logPath("Invalid subsection path:", whole);
            return nullptr;
        }
        int i = node->indexOfSection(c.name);
        if (i < 0) {
            node->m_subsections.push_back(makeCow<MetaDataSection>(node->m_path + '/' + c.name));
            i = int(node->m_subsections.size()) - 1;
        }
        ptr_t& slot = node->m_subsections[size_t(i)];
        slot.detach();
        if (!c.hasRest)
            return &slot;
        node = slot.get();
        rest = c.rest;
    }
}

bool MetaDataSection::removeSection(const char* path)
{
    QByteArray rest = trimMetaDataPath(path);
    if (rest.isEmpty() || rest.size() > kMaxMetaDataPath) {
        logPath("Invalid subsection path:", path ? QByteArray(path) : QByteArray());
        return false;
    }
    MetaDataSection* node = this;
    for (;;) {
        const Component c = splitComponent(rest);
        if (!validComponent(c.name)) {
            logPath("Invalid section path", rest);
            return false;
        }
        const int i = node->indexOfSection(c.name);
        if (i < 0)
            return false;
        if (!c.hasRest) {
            node->m_subsections.erase(node->m_subsections.begin() + i);
            return true;
        }
        ptr_t& slot = node->m_subsections[size_t(i)];
        slot.detach();
        node = slot.get();
        rest = c.rest;
    }
}

bool MetaDataSection::contains(const char* key) const
{
    return indexOfKey(key) >= 0;
}

const QVariant* MetaDataSection::find(const char* key) const
{
    const int i = indexOfKey(key);
    return i < 0 ? nullptr : &m_entries[size_t(i)].value;
}

QVariant* MetaDataSection::findForWrite(const char* key)
{
    const int i = indexOfKey(key);
    return i < 0 ? nullptr : &m_entries[size_t(i)].value;
}

QVariant MetaDataSection::value(const char* key) const
{
    const QVariant* v = find(key);
    return v ? *v : QVariant();
}

bool MetaDataSection::setValue(const char* key, const QVariant& value)
{
    if (!key)
        return false;
    const int i = indexOfKey(key);
    if (i >= 0) {
        m_entries[size_t(i)].value = value;
        return true;
    }
    m_entries.push_back(Entry{QByteArray(key), value});
    return false;
}

bool MetaDataSection::remove(const char* key)
{
    const int i = indexOfKey(key);
    if (i < 0)
        return false;
    m_entries.erase(m_entries.begin() + i);
    return true;
}

// --- MetaData ----------------------------------------------------------------

MetaData::MetaData() : m_root(makeCow<MetaDataSection>())
{
    setObjectName(QStringLiteral("MetaData"));
}

MetaData::MetaData(const MetaData& other) : Scriptable(other), m_root(other.m_root) {}

Scriptable* MetaData::clone() const
{
    return new MetaData(*this);
}

const MetaDataSection::ptr_t& MetaData::section(const char* path) const
{
    if (trimMetaDataPath(path).isEmpty())
        return m_root;
    return m_root->section(path);
}

MetaDataSection::ptr_t* MetaData::sectionForWrite(const char* path)
{
    m_root.detach();
    if (trimMetaDataPath(path).isEmpty())
        return &m_root;
    return m_root->sectionForWrite(path);
}

bool MetaData::removeSection(const char* path)
{
    if (trimMetaDataPath(path).isEmpty())
        return false;
    m_root.detach();
    return m_root->removeSection(path);
}

} // namespace Document
} // namespace Zelto
