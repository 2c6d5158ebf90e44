#include "shell/gui/DesignDataHooksSetup.h"

#include <set>
#include <string>

#include "beam/gui/DesignPageHooks.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageParams.h"
#include "shell/DesignDataHooks.h"
#include "steel/BeamSectionHolder.h"
#include "steel/gui/SectionChooser.h"
#include "timber/StdDims.h"
#include "timber/gui/StdTimberDimsDialog.h"
#include "steel/BaseStlBeam.h"
#include "steel/SectionFamilies.h"
#include "steel/SteelCatalogue.h"
#include "steel/SteelSettings.h"
#include "steel/StlSection.h"
#include "steel/column/Stanchion.h"
#include "timber/TimberList.h"
#include "timber/TimberPost.h"

namespace {

// The list number SecTableLines takes for an order.
int TableList(TStlOrder order) {
  switch (order) {
    case soWeight:
      return 1;
    case soDepth:
      return 2;
    default:
      return 3;
  }
}

// The code of the n-th family (1-based) of codes; 0 beyond them.
char NthCode(const std::string& codes, int n) {
  return n >= 1 && n <= static_cast<int>(codes.size()) ? codes[static_cast<std::size_t>(n - 1)] : '\0';
}

}  // namespace

void InstallDesignDataHooks() {
  TDesignDataHooks& h = DesignDataHooks();
  h.SectionWidth = [](const TStlSection& s) { return s.Width; };
  h.SectionIsASB = [](const TStlSection& s) { return s.IsASB(); };
  h.SectionName = [](const TStlSection& s) { return s.Name(); };
  h.FillCheckList = [](char code, TStlOrder order, std::vector<std::string>& names) {
    // A family the data file lacks lists nothing (the catalogue would give its first).
    if (SecTypesInFile.find(code) == std::string::npos) return;
    for (int n = 1;; ++n) {
      const TStlSection* s = NthSection(code, n, order);
      if (s == nullptr) break;
      names.push_back(s->CheckListName());
    }
  };
  h.SteelTableLines = [](int familyNo, TStlOrder order) {
    const char code = NthCode(SecTypesInFile, familyNo);
    return code != '\0' ? SecTableLines(code, TableList(order)) : std::vector<std::string>{};
  };
  h.FamilyName = [](int n, bool selected, bool longName) {
    const char code = NthCode(selected ? SteelSettingVars.SteelSecs : SecTypesInFile, n);
    if (code == '\0') return std::string();
    return longName ? SecTypeDesc(code) : SecTypeAbbrev(code);
  };
  h.RedoBearings = [](TBaseItem& design) {
    // A timber design works its bearings out on each design run.
    if (auto* stl = dynamic_cast<TBaseStlBeam*>(&design)) stl->RedoBearings();
  };
  h.TimberE = [](int index, int members) { return TimberEValue(index, members); };
  h.ItemData = [](TBaseItem& item) -> void* {
    if (auto* column = dynamic_cast<TBaseStanchion*>(&item)) return column->Data.get();
    if (auto* post = dynamic_cast<TBasePost*>(&item)) return post->Data.get();
    return nullptr;
  };
  h.ItemTotal = [](TBaseItem& item, bool dead) {
    // A column or post changed since it was last worked out (read from a file before the
    // file's load entry, say) is worked out first, as it is before it gives its reactions,
    // so that a later item never brings forward its old totals. Asked again while it is
    // being worked out (a load of its own that names it), it answers what it holds.
    static std::set<const TBaseItem*> working;
    auto current = [&](auto& design) {
      if (design.Edited() && working.insert(&item).second) {
        struct Done {
          const TBaseItem* item;
          ~Done() { working.erase(item); }
        } done{&item};
        design.AutoSelect();
      }
      return dead ? design.TotDead : design.TotLive;
    };
    if (auto* column = dynamic_cast<TBaseStanchion*>(&item)) return current(*column);
    if (auto* post = dynamic_cast<TBasePost*>(&item)) return current(*post);
    return 0.0f;
  };
  h.ColumnStressRatio = [](TBaseItem& item) {
    auto* column = dynamic_cast<TBaseStanchion*>(&item);
    return column != nullptr ? column->SumStress : 0.0f;
  };
  h.ColumnGrade = [](TBaseItem& item) {
    auto* column = dynamic_cast<TBaseStanchion*>(&item);
    return column != nullptr ? column->Data->Grade : S275;
  };
  h.ColumnSection = [](TBaseItem& item) -> TStlSection* {
    auto* column = dynamic_cast<TBaseStanchion*>(&item);
    return column != nullptr ? column->Data->Sect : nullptr;
  };
  h.SetColumnSection = [](TBaseItem& item, TStlSection* section) {
    auto* column = dynamic_cast<TBaseStanchion*>(&item);
    if (column == nullptr) return;
    column->Data->Sect = section;
    column->Data->SSort = soCheck;
    column->SetEdited(true);
  };
  // The beam edit dialog's design pages: the families of the user's setup that the data
  // file holds (all of the file's when none is), the standard timber sizes, the chooser.
  SteelFamiliesOffered = [] {
    std::string codes;
    for (char c : SteelSettingVars.SteelSecs)
      if (SecTypesInFile.find(c) != std::string::npos) codes += c;
    if (codes.empty()) codes = SecTypesInFile;
    TSteelFamilyList list;
    for (char c : codes) list.push_back({c, SecTypeAbbrev(c)});
    return list;
  };
  BeamSectionIsCHS = [](int itemId) {
    const auto* section = txp::FromParam<TStlSection>(SendToMain(wmGetSection, itemId));
    return section != nullptr && (section->IsCHS() || section->SecCode() == 'T');
  };
  EditBeamStdDims = [](QWidget* owner) { return EditStdTimberDims(owner, BeamStdDims, DefaultBeamStdDims); };
  TimberStdSizesOffered = [] { return std::pair{BeamStdDims.Widths, BeamStdDims.Depths}; };
  ChooseBeamSection = [](QWidget* owner, int itemId, std::function<void()> chosen) {
    TBeamSectionHolder holder(itemId);
    return ChooseSectionModal(owner, holder, true, std::move(chosen));
  };
  SteelGradeNumbersPreferred = [] { return GradeNumbersPreferred(); };
}
