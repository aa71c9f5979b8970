/*
 * Moves the panel between two states held in `pending_`: empty shows the action buttons, filled
 * shows the confirmation. Update polls for a picked file and Take reads it, then either refuses it
 * or parks its contents. The caller collects them through TakeConfirmed or drops them with Cancel.
 * Nothing here writes to the store or the history, so the caller applies the contents itself and
 * then calls ShowImported. Each change of `pending_` must be followed by Show, which sets the
 * buttons from it.
 */
#include "records/ExchangePanel.h"

#include <cstdio>

#include "engine/ports/Ports.h"
#include "text/Text.h"

namespace rsd {

namespace {

constexpr const char* kAnsweredKey = "TotalQuestionSumPrefsKey";

// An entry with the right key but another value type is passed over, and contents without an int32
// under that key count as 0, just as a missing key in the live store does.
std::int32_t AnsweredIn(const exchange::Contents& contents) {
  for (const auto& e : contents.values) {
    if (e.key != kAnsweredKey) continue;
    if (const auto* n = std::get_if<std::int32_t>(&e.value)) return *n;
  }
  return 0;
}

}  // namespace

std::string ExportFileName(const eng::DateTime& local) {
  char name[48];
  // Zero padding makes the names sort by date: 5 March 2026 ends in 20260305. With a four-digit
  // year the name has 31 characters, well inside the buffer.
  std::snprintf(name, sizeof name, "riichi-score-drill-%04d%02d%02d.txt", local.Year(), local.Month(), local.Day());
  return name;
}

std::string RefusalLines(const std::string& why) {
  return std::string(tx::Get(tx::exchange_refused)) + "\n" + why + "\n" + std::string(tx::Get(tx::exchange_nothing_changed));
}

std::string RefusalText(const exchange::ReadResult& read) {
  std::string why;
  switch (read.refusal) {
    case exchange::Refusal::Newer: why = tx::Get(tx::exchange_refused_newer); break;
    case exchange::Refusal::Damaged: why = tx::Format<tx::exchange_refused_damaged>(read.line); break;
    case exchange::Refusal::Foreign:
    // None shares the foreign wording, so a read without contents still gives the player a reason.
    case exchange::Refusal::None: why = tx::Get(tx::exchange_refused_foreign); break;
  }
  return RefusalLines(why);
}

void ExchangePanel::Open() {
  pending_.reset();
  // A file picked before the panel closed last time is not taken up unasked.
  if (eng::RecordFiles* files = ports().files) files->TakePicked();
  Show("");
}

void ExchangePanel::Export() {
  eng::RecordFiles* files = ports().files;
  const eng::KeyValueStore* store = ports().store;
  const eng::AnswerHistory* history = ports().history;
  // A missing port ends the export silently, with the last message left on screen.
  if (files == nullptr || store == nullptr || history == nullptr || ports().clock == nullptr) return;
  const std::string name = ExportFileName(ports().clock->NowLocal());
  const bool saved = files->Save(name, exchange::Write(*store, *history));
  eng::log::Write(saved ? "EXPORTED " + name : "EXPORT FAILED");
  // The name on a line of its own: a break inside it would hide what to look for in the downloads.
  Show(saved ? std::string(tx::Get(tx::exchange_exported)) + "\n" + name : std::string(tx::Get(tx::exchange_export_failed)));
}

void ExchangePanel::Pick() {
  eng::RecordFiles* files = ports().files;
  if (files == nullptr) return;
  // The last outcome goes: what shows next is this file's.
  Show("");
  // Only starts the picking; the result is collected by a later Update.
  files->Pick();
}

void ExchangePanel::Update(float /*dt*/) {
  eng::RecordFiles* files = ports().files;
  if (files == nullptr) return;
  std::optional<eng::RecordFiles::Picked> picked = files->TakePicked();
  if (!picked) return;
  if (picked->unreadable) {
    eng::log::Write("IMPORT REFUSED: unreadable");
    // A bad pick also drops a good file that was still waiting, so a later yes cannot import the
    // earlier one.
    pending_.reset();
    Show(RefusalLines(std::string(tx::Get(tx::exchange_refused_unreadable))));
    return;
  }
  Take(picked->bytes);
}

void ExchangePanel::Take(const std::string& bytes) {
  exchange::ReadResult read = exchange::Read(bytes);
  if (!read.contents) {
    eng::log::Write("IMPORT REFUSED: " + read.error);
    pending_.reset();
    Show(RefusalText(read));
    return;
  }
  const eng::KeyValueStore* store = ports().store;
  const eng::AnswerHistory* history = ports().history;
  // A missing port or key reads as 0, so the confirmation can still be filled in.
  const std::int32_t answeredNow = store != nullptr ? store->GetInt(kAnsweredKey).value_or(0) : 0;
  const std::size_t rowsNow = history != nullptr ? history->Entries().size() : 0;
  if (confirmText != nullptr) {
    confirmText->text = std::string(tx::Get(tx::exchange_confirm)) + "\n" +
                        tx::Format<tx::exchange_confirm_now>(answeredNow, rowsNow) + "\n" +
                        tx::Format<tx::exchange_confirm_file>(AnsweredIn(*read.contents), read.contents->answers.size());
  }
  // Moved only after the confirmation text is built, because that text reads the same contents.
  // Show comes last so that it sees the waiting file.
  pending_ = std::move(read.contents);
  Show("");
}

std::optional<exchange::Contents> ExchangePanel::TakeConfirmed() {
  std::optional<exchange::Contents> taken = std::move(pending_);
  // A moved-from optional still holds a value, so without this reset the confirmation would stay
  // open.
  pending_.reset();
  Show("");
  return taken;
}

void ExchangePanel::Cancel() {
  pending_.reset();
  Show(std::string(tx::Get(tx::exchange_nothing_changed)));
}

void ExchangePanel::ShowImported(bool kept) {
  // The counts come from the live store and history, not from the file, so they are right only
  // once the import has been applied.
  const eng::KeyValueStore* store = ports().store;
  const eng::AnswerHistory* history = ports().history;
  const std::int32_t answered = store != nullptr ? store->GetInt(kAnsweredKey).value_or(0) : 0;
  const std::size_t rows = history != nullptr ? history->Entries().size() : 0;
  Show(kept ? tx::Format<tx::exchange_imported>(answered, rows) : std::string(tx::Get(tx::exchange_imported_not_saved)));
}

void ExchangePanel::Show(const std::string& message) {
  if (messageText != nullptr) messageText->text = message;
  // The confirmation takes the buttons' place while a file waits.
  if (actions != nullptr) actions->SetActive(!pending_);
  if (confirm != nullptr) confirm->SetActive(pending_.has_value());
}

}  // namespace rsd
