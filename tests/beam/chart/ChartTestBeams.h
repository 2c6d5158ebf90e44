#pragma once
// Beams for the diagram tests, built as the user types their loads, the recording canvas
// with fixed metrics the layout is worked out on, and a fixture that lets the diagrams
// find the beams by item number.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "beam/chart/BaseChart.h"
#include "beam/chart/ChartOptions.h"
#include "beam/item/Beam.h"
#include "core/model/DesignData.h"
#include "core/text/NumberFormat.h"
#include "fakes/FakeMainWindow.h"
#include "fakes/RecordingUserMessages.h"

namespace charttest {

struct Typed {
  char type, dur;
  std::string w1, x1 = "", w2 = "", x2 = "";
};

// An analysed beam of item number id with the span and loads, in total or dead + live mode.
inline std::unique_ptr<TBeam> MakeChartBeam(int id, float span, bool deadLive, const std::vector<Typed>& loads) {
  ProjectInfo.LoadEntry = deadLive ? leDeadLive : leTotal;
  auto beam = std::make_unique<TBeam>(LoadsOnly, id, 100 + 10 * id, woLoads);
  beam->IsNew = false;
  beam->SetDeadLive(deadLive);
  beam->SetSpan(span);
  for (std::size_t i = 0; i < loads.size(); ++i) {
    BmDataRec d;
    d.TypChar = loads[i].type;
    d.DurChar = loads[i].dur;
    d.Ld1XP = loads[i].w1;
    d.FromXP = loads[i].x1;
    d.Ld2XP = loads[i].w2;
    d.ThruXP = loads[i].x2;
    beam->GetLoad(static_cast<int>(i))->SetData(d);
  }
  beam->RedoAll();
  return beam;
}

// The reference beam: dead + live, span 5 m with a 1.5 m left and a 1 m right cantilever;
// dead 2 kN/m over the span and both cantilevers, live 6 kN/m over the span, live point
// loads of 20 kN at the left tip (-1.5 m) and 4 kN at the right tip (6 m).
inline std::unique_ptr<TBeam> ReferenceBeam(int id) {
  return MakeChartBeam(id, 5, true,
                       {{'U', 'D', "2"},
                        {'R', 'D', "2", "-1.5", "", "0"},
                        {'R', 'D', "2", "5", "", "6"},
                        {'U', 'L', "6"},
                        {'P', 'L', "20", "-1.5"},
                        {'P', 'L', "4", "6"}});
}

// Fixed metrics: every character is 7 pixels wide, text 13 high with an ascent of 10, and
// the average character width is half the point size (so fonts fit by width).
class RecordingChartCanvas : public IChartCanvas {
 public:
  void SetFont(const TFontSpec& font) override { font_ = font; }
  int TextWidth(std::u32string_view text) override { return 7 * static_cast<int>(text.size()); }
  TSheetTextMetrics TextMetrics() override { return {13, 0, font_.size / 2}; }
  void DrawText(int x, int y, std::u32string_view text) override {
    texts.push_back({x, y, std::string(text.begin(), text.end()), font_.size});
  }
  void DrawLine(int, int, int, int, TSheetPen) override {}
  void FrameRect(int, int, int, int) override {}
  void FillRect(int, int, int, int, TColor) override {}
  void SetTextBackground(bool, TColor) override {}
  void SetPen(TColor, int, TChartPenStyle) override {}
  void SetBrush(TColor, bool) override {}
  void Line(int, int, int, int) override { ++lines; }
  void Polyline(const std::vector<TChartPixel>& points) override { polylines.push_back(points); }
  void Polygon(const std::vector<TChartPixel>& points) override { polygons.push_back(points); }
  void Rectangle(int, int, int, int) override {}
  void ClipToPolygon(const std::vector<TChartPixel>&) override {}
  void ClearClip() override {}
  int TextAscent() override { return 10; }

  struct Text {
    int x, y;
    std::string text;  // ASCII texts only in these tests
    int size;
  };
  std::vector<Text> texts;
  std::vector<std::vector<TChartPixel>> polygons, polylines;
  int lines = 0;
  TFontSpec font_;
};

class ChartFixture : public ::testing::Test {
 protected:
  ChartFixture() {
    SetChartBeamLookup([this](int id) -> TBaseBeam* {
      auto it = beams_.find(id);
      return it == beams_.end() ? nullptr : it->second.get();
    });
    ScreenChartOptions = InitialChartOptions(TChartOutput::Screen);
    CurrentChartOptions = ScreenChartOptions;
    ChartInvertBM = false;
  }
  ~ChartFixture() override {
    SetChartBeamLookup(nullptr);
    ChartInvertBM = false;
    ProjectInfo = TPRJInfo{};
  }
  TBeam* Add(std::unique_ptr<TBeam> beam) {
    TBeam* b = beam.get();
    beams_[b->Id()] = std::move(beam);
    return b;
  }

  FakeMainWindow main_;
  RecordingUserMessages messages_;
  ScopedNumberFormat format_{TNumberFormat{}};
  std::map<int, std::unique_ptr<TBeam>> beams_;
};

}  // namespace charttest
