#pragma once
// Keeps a window's placement, chosen control properties and named stored
// values in one section of the settings file.
#include <functional>
#include <string>
#include <vector>

class QWidget;

class FormStorage {
public:
    FormStorage(QWidget* window, std::string section);

    // A property "Control.Property" is stored under "Control_Property"; read
    // gives its text, apply sets it through the control's ordinary setter
    // (with its ordinary side effects). An apply that throws is skipped.
    void addProperty(std::string name, std::function<std::string()> read,
                     std::function<void(const std::string&)> apply);
    void addStoredValue(std::string name);
    // A name never added is a programming error (std::logic_error).
    const std::string& storedValue(const std::string& name) const;
    void setStoredValue(const std::string& name, std::string value);

    // The last step of restore(), after the stored values.
    std::function<void()> onRestorePlacement;

    // Reads the settings file: placement, then the properties in the order
    // added, then the stored values, then onRestorePlacement. A missing key
    // leaves its control or value unchanged.
    void restore();
    // Writes "FormVersion", the placement keys, "Visible", the properties and
    // the stored values; IniWriteError when the file cannot be written.
    void save(bool destroying);

private:
    struct Property {
        std::string name;
        std::function<std::string()> read;
        std::function<void(const std::string&)> apply;
    };
    struct Value { std::string name, text; };

    QWidget* window_;
    std::string section_;
    std::vector<Property> properties_;
    std::vector<Value> values_;
};
