// A screen for the page logic that records what it was asked to show, with the workbench it
// shows. The sheets, the record, the tuning, the bench and the design state are the workbench's;
// the references beside it name them as the tests always have.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sheets/Workbench.h"
#include "sheets/pages/Window.h"

namespace sorvel::testing {

class FakeWindow : public Window {
 public:
  struct Message {
    enum Kind { kPlain, kError } kind;
    std::string text;
    bool operator==(const Message&) const = default;
  };

  FakeWindow() = default;
  FakeWindow(const FakeWindow&) = delete;
  FakeWindow& operator=(const FakeWindow&) = delete;

  std::string BoreText() const override { return boreText; }
  std::string WallText() const override { return wallText; }
  void SetBoreText(const std::string& text) override {
    boreText = text;
    calculation.EntriesChanged();
  }
  void SetWallText(const std::string& text) override {
    wallText = text;
    calculation.EntriesChanged();
  }
  int HoleCountItem() const override { return holeCountItem; }
  void SetHoleCountItem(int item) override { holeCountItem = item; }
  int ActivePageIndex() const override { return activePage; }
  void SetActivePageIndex(int page) override { activePage = page; }
  void FocusEntry(const EntryPlace& place) override { focused = place; }
  void ShowMessage(const std::string& text) override {
    messages.push_back({Message::kPlain, text});
  }
  void ShowErrorDialog(const std::string& text) override {
    messages.push_back({Message::kError, text});
  }
  Spoken Speaks() const override { return spoken; }

  Workbench bench;
  FormSheets& sheets = bench.Sheets();
  CalculationRecord& calculation = bench.Calculation();
  ChosenTuningSystem& tuning = bench.Tuning();
  FittingBench& fitting = bench.Fitting();
  DesignState& design = bench.Design();
  std::optional<EntryPlace> focused;
  std::string boreText;
  std::string wallText;
  int holeCountItem = -1;
  int activePage = kParametersPage;
  std::vector<Message> messages;
  Spoken spoken;  // what the test has the window speak: Russian in millimetres unless set
};

}  // namespace sorvel::testing
