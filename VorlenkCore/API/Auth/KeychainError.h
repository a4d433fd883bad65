#pragma once

#include <QString>
#include <exception>
#include <string>

namespace vorlenk {

// A failure of the keyring-backed credential store: the keyring's own status, or an item that could not
// be read.
class KeychainError : public std::exception {
public:
    enum class Kind { status, corruptItem };

    static KeychainError status(int code, const QString& message);
    static KeychainError corruptItem(const QString& text);

    Kind kind() const { return kind_; }
    int code() const { return code_; }
    QString errorDescription() const { return description_; }
    const char* what() const noexcept override { return what_.c_str(); }
    bool operator==(const KeychainError& other) const {
        return kind_ == other.kind_ && code_ == other.code_ && description_ == other.description_;
    }

private:
    KeychainError(Kind kind, int code, QString description);

    Kind kind_;
    int code_;
    QString description_;
    std::string what_;
};

} // namespace vorlenk
