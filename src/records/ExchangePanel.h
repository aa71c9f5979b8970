#pragma once
// The export and import panel over the record screen, where the platform has files a player picks
// by hand (the page): one button downloads the export file, another reads one back. A picked file
// is checked whole first; a refused one says why and changes nothing, a good one says what it
// replaces and waits for the player's yes.
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "persistence/ExportFile.h"

namespace rsd {

// "riichi-score-drill-20261231.txt" for the local day `local` falls on.
std::string ExportFileName(const eng::DateTime& local);

// The player's words for a refused file: that it is refused, `why`, and that nothing changed.
std::string RefusalLines(const std::string& why);
// The same for what the reader found wrong with a file.
std::string RefusalText(const exchange::ReadResult& read);

class ExchangePanel : public eng::Behaviour {
 public:
  eng::GameObject* actions = nullptr;  // the export and import buttons
  eng::GameObject* confirm = nullptr;  // the question, what it replaces, and its two buttons
  eng::Text* confirmText = nullptr;
  eng::Text* messageText = nullptr;  // what became of the last export or import

  // Shown afresh: no message, no file waiting.
  void Open();
  // Hands the player the export file of everything stored now.
  void Export();
  // Opens the platform's picker; the file is read when it arrives.
  void Pick();
  // The waiting file's contents once the player said yes (the confirmation closes); nothing when
  // no file waits.
  std::optional<exchange::Contents> TakeConfirmed();
  // The player said no: the file is dropped and nothing changed.
  void Cancel();
  // After the import: what is stored now, and whether the store has kept it already.
  void ShowImported(bool kept);
  bool Confirming() const { return pending_.has_value(); }

  void Update(float dt) override;

 private:
  void Take(const std::string& bytes);
  void Show(const std::string& message);

  std::optional<exchange::Contents> pending_;
};

}  // namespace rsd
