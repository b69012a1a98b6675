/*
 * Carries a window's state between its live controls and one section of the settings file.
 * Properties go through the read and apply functions given when they are added, while stored
 * values are kept here as text. Both lists must be filled before restore() or save(), since each
 * walks only what has been added by then.
 */
#include "platform/widgets/FormStorage.h"

#include "platform/base/IniFile.h"
#include "platform/widgets/WindowPlacement.h"

#include <algorithm>
#include <stdexcept>

namespace {

// For example "Edit.Text" becomes "Edit_Text"; "A.B" and "A_B" give the same key, so names must
// differ in more than that.
std::string propertyKey(std::string name)
{
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
}

// The stored value of that name in values (const or not).
template <class Values>
auto& valueNamed(Values& values, const std::string& name)
{
    const auto found = std::find_if(values.begin(), values.end(),
                                    [&](const auto& value) { return value.name == name; });
    if (found == values.end())
        throw std::logic_error("no stored value named " + name);
    return *found;
}

} // namespace

FormStorage::FormStorage(QWidget* window, std::string section)
    : window_(window)
    , section_(std::move(section))
{
}

void FormStorage::addProperty(std::string name, std::function<std::string()> read,
                              std::function<void(const std::string&)> apply)
{
    properties_.push_back({propertyKey(std::move(name)), std::move(read), std::move(apply)});
}

void FormStorage::addStoredValue(std::string name)
{
    values_.push_back({std::move(name), {}});
}

// The reference points into values_, so a later addStoredValue() may leave it dangling when the
// vector grows.
const std::string& FormStorage::storedValue(const std::string& name) const
{
    return valueNamed(values_, name).text;
}

void FormStorage::setStoredValue(const std::string& name, std::string value)
{
    valueNamed(values_, name).text = std::move(value);
}

void FormStorage::restore()
{
    const IniFile ini = openSettingsFile();
    if (!restorePlacement(ini, section_, *window_))
        centerOnScreen(*window_);
    for (const Property& property : properties_) {
        const auto text = ini.read(section_, property.name);
        if (!text)
            continue;
        try {
            property.apply(*text);
        } catch (const std::exception&) {
            // A value the control does not take is skipped; whatever its
            // setter had already done stays.
        }
    }
    // A default given by setStoredValue() before restore() survives when its key is absent.
    for (Value& value : values_) {
        if (const auto text = ini.read(section_, value.name))
            value.text = *text;
    }
    if (onRestorePlacement)
        onRestorePlacement();
}

void FormStorage::save(bool destroying)
{
    // Read afresh, so that what other windows wrote meanwhile is kept.
    IniFile ini = openSettingsFile();
    writePlacement(ini, section_, *window_, destroying);
    for (const Property& property : properties_)
        ini.write(section_, property.name, property.read());
    for (const Value& value : values_)
        ini.write(section_, value.name, value.text);
    // A read() that throws leaves save() before this line, so ini.save() is not reached with only
    // some properties written.
    ini.save();
}
