// Saved input sets: every input text as typed, the chosen items and page, the check boxes and the
// decimal mark they were typed with, as one JSON object (docs/input-sets.md). Reading checks the
// whole file before anything uses it, so a bad file changes nothing; writing is atomic.
#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

#include "calc/grounding_window.h"

namespace terrak {

inline constexpr int kInputFieldCount = static_cast<int>(kFirstResult);
// Far above any real input set (under a kilobyte); a larger file is refused unread.
inline constexpr qint64 kMaxInputSetBytes = 1 << 20;
inline constexpr int kInputSetVersion = 1;

struct InputSet {
  std::array<QString, kInputFieldCount> texts;  // by Field, the inputs only
  std::array<int, kChoiceCount> chosen{};       // by Choice; an item index or page
  std::array<bool, kSwitchCount> checked{};     // by Switch

  QString& Text(Field field) { return texts.at(static_cast<std::size_t>(field)); }
  const QString& Text(Field field) const { return texts.at(static_cast<std::size_t>(field)); }
  int& Chosen(Choice choice) { return chosen.at(static_cast<std::size_t>(choice)); }
  bool& Checked(Switch check) { return checked.at(static_cast<std::size_t>(check)); }
  friend bool operator==(const InputSet&, const InputSet&) = default;
};

// The inputs of a window as a calculation would read them.
InputSet TakeInputSet(GroundingWindow& window);

// The file's bytes, its texts written with `mark`. A choice with no item chosen is saved as its
// first item, the one the window starts with.
QByteArray EncodeInputSet(const InputSet& set, char mark);

// Either the set, its texts turned into `mark`, or what is wrong with it, in Russian.
struct DecodedInputSet {
  std::optional<InputSet> set;
  QString problem;
};
DecodedInputSet DecodeInputSet(const QByteArray& bytes, char mark);

// Reads and decodes a file; the problem names the file. A file above kMaxInputSetBytes is refused
// before it is read.
DecodedInputSet ReadInputSetFile(const QString& path, char mark);

// Writes the file atomically: on any failure the previous file stays as it was. Returns the
// problem naming the file, or an empty text.
QString WriteInputSetFile(const QString& path, const InputSet& set, char mark);

}  // namespace terrak
