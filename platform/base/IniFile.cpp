/*
 * Keeps a settings file in memory as ordered sections of entries, so that lines it cannot
 * interpret survive a rewrite. The constructor parses the whole file, lookups and write() work on
 * that copy, and changes reach the disk only through save(), which stores what text() builds.
 * Where a section or key occurs twice, the first one is read and updated.
 */
#include "platform/base/IniFile.h"

#include "platform/base/Errors.h"
#include "platform/base/StringList.h"
#include "platform/base/StringUtils.h"
#include "platform/base/WholeFile.h"

#include <QDir>

namespace {

std::string_view trimBlanks(std::string_view s)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

} // namespace

IniFile::IniFile(QString path, std::string displayName) : path_(std::move(path)), displayName_(std::move(displayName))
{
    // Unlike a name list, the settings file does not end at a NUL byte: a
    // line holding one is kept as it stands, and so is every line after it.
    for (const std::string& line : splitLines(readWholeFile(path_))) {
        const std::string_view trimmed = trimBlanks(line);
        if (trimmed.empty())
            continue;
        const size_t close = trimmed.find(']');
        // The first ']' ends the name and the rest of the line is dropped: "[ Main ] x" gives
        // "Main". Without a ']' the line is treated as an ordinary entry.
        if (trimmed.front() == '[' && close != std::string_view::npos) {
            sections_.push_back({std::string(trimBlanks(trimmed.substr(1, close - 1))), {}});
            continue;
        }
        // Splitting at the first '=' lets a value contain more of them: "a = b=c" gives key "a"
        // and value " b=c", leading blank kept.
        const size_t equals = line.find('=');
        Entry entry;
        // Such a line is held whole in value with keyed false, so lookups skip it and text()
        // writes it back as it was.
        if (trimmed.front() == ';' || equals == std::string::npos)
            entry = {{}, line, false};
        else
            entry = {std::string(trimBlanks(std::string_view(line).substr(0, equals))), line.substr(equals + 1), true};
        // Lines before the first header belong to no section, so read() cannot find them even when
        // they look like key=value.
        if (sections_.empty())
            leading_.push_back(line);
        else
            sections_.back().entries.push_back(std::move(entry));
    }
}

IniFile::Section* IniFile::findSection(const std::string& name)
{
    for (Section& section : sections_) {
        if (sameIgnoringAsciiCase(section.name, name))
            return &section;
    }
    return nullptr;
}

const IniFile::Section* IniFile::findSection(const std::string& name) const
{
    return const_cast<IniFile*>(this)->findSection(name);
}

std::optional<std::string> IniFile::read(const std::string& section, const std::string& key) const
{
    if (const Section* found = findSection(section)) {
        for (const Entry& entry : found->entries) {
            if (entry.keyed && sameIgnoringAsciiCase(entry.key, key))
                return entry.value;
        }
    }
    return std::nullopt;
}

std::string IniFile::readString(const std::string& section, const std::string& key, const std::string& fallback) const
{
    return read(section, key).value_or(fallback);
}

bool IniFile::hasSection(const std::string& section) const
{
    return findSection(section) != nullptr;
}

void IniFile::write(const std::string& section, const std::string& key, const std::string& value)
{
    Section* found = findSection(section);
    if (!found) {
        sections_.push_back({section, {}});
        // Taken after push_back, which may move the sections and invalidate earlier pointers to
        // them.
        found = &sections_.back();
    }
    for (Entry& entry : found->entries) {
        // Changing only the value keeps the entry's place and the key's existing spelling.
        if (entry.keyed && sameIgnoringAsciiCase(entry.key, key)) {
            entry.value = value;
            return;
        }
    }
    found->entries.push_back({key, value, true});
}

std::vector<std::string> IniFile::sectionNames() const
{
    std::vector<std::string> names;
    for (const Section& section : sections_)
        names.push_back(section.name);
    return names;
}

std::vector<std::string> IniFile::keys(const std::string& section) const
{
    std::vector<std::string> names;
    if (const Section* found = findSection(section)) {
        for (const Entry& entry : found->entries) {
            if (entry.keyed)
                names.push_back(entry.key);
        }
    }
    return names;
}

std::string IniFile::text() const
{
    std::string bytes;
    for (const std::string& line : leading_)
        bytes += line + "\r\n";
    for (const Section& section : sections_) {
        // Blank lines were dropped on reading, so one is put back before each section unless it
        // opens the file.
        if (!bytes.empty())
            bytes += "\r\n";
        bytes += "[" + section.name + "]\r\n";
        for (const Entry& entry : section.entries)
            bytes += (entry.keyed ? entry.key + "=" + entry.value : entry.value) + "\r\n";
    }
    return bytes;
}

void IniFile::save() const
{
    try {
        writeWholeFile(path_, text());
    } catch (const FileError&) {
        throw IniWriteError(displayName_);
    }
}

QString settingsFilePath()
{
    // Resolved at each call, so the result follows a change of working directory.
    return QDir::current().absoluteFilePath(QStringLiteral("ORV.Ini"));
}

IniFile openSettingsFile()
{
    return IniFile(settingsFilePath(), settingsFileDisplayName());
}
