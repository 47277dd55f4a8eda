#include "calc/run_recorder.h"

#include <algorithm>
#include <utility>

namespace terrak {

namespace {

template <class T>
void NoteOnce(std::vector<T>& seen, T item) {
  if (std::find(seen.begin(), seen.end(), item) == seen.end()) seen.push_back(item);
}

}  // namespace

std::string_view RunRecorder::Text(Field field) {
  last_read_ = field;
  if (field < kFirstResult) NoteOnce(record_.first_read.fields, field);
  return *(record_.read.at(static_cast<std::size_t>(field)) = std::string(window_.Text(field)));
}

void RunRecorder::SetText(Field field, std::string text) {
  record_.written.at(static_cast<std::size_t>(field)) = text;
  window_.SetText(field, std::move(text));
}

int RunRecorder::Chosen(Choice choice) {
  NoteOnce(record_.first_read.choices, choice);
  return window_.Chosen(choice);
}

bool RunRecorder::Checked(Switch check) {
  NoteOnce(record_.first_read.switches, check);
  return window_.Checked(check);
}

std::vector<Field> RunRecorder::Written() const {
  std::vector<Field> written;
  for (int i = 0; i < kFieldCount; ++i) {
    if (record_.written[static_cast<std::size_t>(i)]) written.push_back(static_cast<Field>(i));
  }
  return written;
}

}  // namespace terrak
