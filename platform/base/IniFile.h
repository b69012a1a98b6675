#pragma once
// The settings file: sections of "key=value" lines. Sections and keys match
// without regard to letter case; sections and keys the program does not know
// are kept. Values are Windows-1252 bytes.
#include <QString>
#include <optional>
#include <string>
#include <vector>

class IniFile {
public:
    // Reads the file when it exists; a missing or unreadable file, or one that
    // is no regular file (a pipe, a device), reads as empty.
    // displayName is the name error messages give (".\ORV.Ini").
    IniFile(QString path, std::string displayName);

    std::optional<std::string> read(const std::string& section, const std::string& key) const;
    std::string readString(const std::string& section, const std::string& key, const std::string& fallback) const;
    bool hasSection(const std::string& section) const;
    void write(const std::string& section, const std::string& key, const std::string& value);

    // The section names in file order, and the keys of the section that
    // read() looks in, in file order: what the file holds, for checks that
    // nothing is lost.
    std::vector<std::string> sectionNames() const;
    std::vector<std::string> keys(const std::string& section) const;

    // The file as save() writes it: every line ended by CR LF, a blank line
    // in front of every section but a first one.
    std::string text() const;
    // Writes text() as the whole file (writeWholeFile); IniWriteError
    // ("Unable to write to <displayName>") when that fails, the old file kept.
    void save() const;

private:
    // A "key=value" line, or (keyed false) a line that is no key, kept as
    // it stands in value.
    struct Entry {
        std::string key, value;
        bool keyed = true;
    };
    struct Section { std::string name; std::vector<Entry> entries; };
    Section* findSection(const std::string& name);
    const Section* findSection(const std::string& name) const;

    QString path_;
    std::string displayName_;
    std::vector<std::string> leading_; // non-empty lines before the first section
    std::vector<Section> sections_;
};

// Path and display name of the settings file in the working directory.
QString settingsFilePath();
inline const char* settingsFileDisplayName() { return ".\\ORV.Ini"; }
// The settings file as it is now, read afresh.
IniFile openSettingsFile();
