// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an operation came to: done, or a typed failure and the words that say why.
// Reads, writes, the backup, the ownership kept by a save and the file operations of the
// utilities all answer with one.

#include <QString>
#include <optional>
#include <utility>

namespace quorvel {

enum class Failure {
    None,
    Missing,      // there is no such file
    NotAFile,     // a folder, pipe or device where a file was expected
    CannotOpen,   // it is there but may not be opened, for instance without permission
    BrokeOff,     // reading stopped part way
    CannotWrite,  // writing, flushing or putting the new file in place failed
    OtherVolume,  // a name cannot move to another volume: the file must be copied there
    Refused,      // not done on purpose: a name that cannot be used, an owner that cannot
                  // be kept, a target that exists, a copy that differs
};

class Outcome {
public:
    Outcome() = default;  // done
    static Outcome failed(Failure failure, QString words) {
        Outcome outcome;
        outcome.failure_ = failure;
        outcome.words_ = std::move(words);
        return outcome;
    }

    explicit operator bool() const { return failure_ == Failure::None; }
    Failure failure() const { return failure_; }
    // Why, in the system's words or the program's; empty when done. Messages build on it.
    const QString& words() const { return words_; }

private:
    Failure failure_ = Failure::None;
    QString words_;
};

// A value, or the Outcome that says why there is none: the shape of C++23's std::expected,
// so that a caller never reads an out-parameter or an "empty means fine" string.
//   Expected<Items> loaded = load(path);
//   if (!loaded) return loaded.error();
//   use(*loaded);
template <typename T>
class Expected {
public:
    Expected(T value) : value_(std::move(value)) {}  // NOLINT: a value converts, as in std
    Expected(Outcome failure) : failure_(std::move(failure)) {
        Q_ASSERT(!failure_);  // a failure must say what failed
    }

    bool has_value() const { return value_.has_value(); }
    explicit operator bool() const { return has_value(); }
    T& value() & { return *value_; }
    const T& value() const& { return *value_; }
    T&& value() && { return std::move(*value_); }
    T& operator*() & { return *value_; }
    const T& operator*() const& { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    // Done when there is a value; else the typed failure and its words.
    const Outcome& error() const { return failure_; }

private:
    std::optional<T> value_;
    Outcome failure_;
};

}  // namespace quorvel
