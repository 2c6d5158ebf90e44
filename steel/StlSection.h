#pragma once
// A steel section of the catalogue: the family code, the designation texts, the dimensions
// and properties read from the steel data file, and the names and derived values built on
// demand and cached.
//
// Units: dimensions mm, CSA cm2, second moments cm4, radii of gyration cm, moduli cm3,
// mass kg/m.
#include <array>
#include <cstdint>
#include <string>

#include "core/model/Enums.h"

class TBaseStlSection {
 public:
  TBaseStlSection() = default;
  virtual ~TBaseStlSection() = default;

  // Family code; writing it sets every family flag.
  char SecCode() const { return fSecCode; }
  void SetSecCode(char Code);

  // Names, built on first use with the current settings and cached.
  const std::string& Name() const;
  const std::string& LongName() const;
  const std::string& CheckListName() const;
  const std::string& GetExtendedName(TStlGrade Gr) const;
  const std::string& ExtendedName(TStlGrade Gr) const { return GetExtendedName(Gr); }
  // Forgets Name, LongName and the extended names (not CheckListName, InfoLine or numbers).
  void ZapName();

  // Derived values, cached.
  float ShearArea() const;           // mm2
  const std::string& ShearAreaXP() const;
  float SBL() const;                 // stiff bearing length, mm
  float Zy() const;                  // elastic modulus about the minor axis, cm3
  virtual std::string ShearAreaDesc() const { return {}; }
  const std::string& InfoLine() const;
  // Nothing produces a dimension line; asking for one gives "".
  std::string DimLine() const { return GetDimLine(); }

  // One comma-separated line for the section table: name, D, B, Wt, T, t, R, DBF, rx, ry,
  // Ix, Iy, Zx, CSA.
  std::string CDLDataLine(bool IsOdd = false) const;
  // The description of a rectangular hollow section bent about its minor axis; "" otherwise.
  std::string MinorAxisStr() const;
  // Sets IsAdvance from the family and designation.
  void CheckAdvance();

  bool IsIBeam() const { return fIsIBeam; }
  bool IsChannel() const { return fIsChannel; }
  bool IsEuroI() const { return fIsEuroI; }
  bool IsSFB() const { return fIsSFB; }
  bool IsASB() const { return fIsASB; }
  bool IsAdvance() const { return fIsAdvance; }
  bool IsHollow() const { return fIsHollow; }
  bool IsCFHollow() const { return fIsCFHollow; }
  bool IsHFHollow() const { return fIsHFHollow; }
  bool IsRHS() const { return fIsRHS; }
  bool IsCHS() const { return fIsCHS; }
  bool IsHFCHS() const { return fIsHFCHS; }
  bool IsHFSHS() const { return fIsHFSHS; }
  bool IsHFRHS() const { return fIsHFRHS; }
  bool IsHFRHSyy() const { return fIsHFRHSyy; }
  bool IsCFCHS() const { return fIsCFCHS; }
  bool IsCFSHS() const { return fIsCFSHS; }
  bool IsCFRHS() const { return fIsCFRHS; }
  bool IsCFRHSyy() const { return fIsCFRHSyy; }

  std::string SecFamily;  // family text of the file line, double quotes removed
  std::string NomD;       // nominal depth designation
  std::string NomW;       // nominal width designation
  std::string NomWt;      // nominal mass designation
  float Wt = 0;           // mass, kg/m
  float Depth = 0;        // D
  float Width = 0;        // B
  float WebT = 0;         // t; the wall of hollow sections
  float FlangeT = 0;      // T
  float Ixx = 0;
  float Zxx = 0;
  float Ryy = 0;
  std::uint32_t SizeIdx = 0;  // table-order key
  float DT = 0;               // D/T
  float RootRad = 0;
  float DBF = 0;  // depth between fillets
  float CSA = 0;
  float Iyy = 0;
  float Rxx = 0;
  float Sxx = 0;
  float BuckP = 0;
  float TorsIdx = 0;
  float CentroidFmWeb = 0;  // centroid from the back of a channel's web, cm

 protected:
  virtual std::string GetDimLine() const { return {}; }
  virtual std::string GetInfoLine() const = 0;
  // A dimension as written inside names: one decimal, trailing zeros and point dropped, ".".
  static std::string NameNumber(float X);

  char fSecCode = '\0';
  mutable float fSBL = 0;
  mutable float fZy = 0;
  mutable std::string fName;
  mutable std::string fLongName;
  mutable std::string fCheckListName;
  mutable std::array<std::string, 2> fExtendedName;
  mutable float fShearArea = 0;
  mutable std::string fShearAreaXP;
  bool fIsIBeam = false;
  bool fIsChannel = false;
  bool fIsEuroI = false;
  bool fIsSFB = false;
  bool fIsASB = false;
  bool fIsAdvance = false;
  bool fIsHollow = false;
  bool fIsCFHollow = false;
  bool fIsHFHollow = false;
  bool fIsRHS = false;
  bool fIsCHS = false;
  bool fIsHFCHS = false;
  bool fIsHFSHS = false;
  bool fIsHFRHS = false;
  bool fIsHFRHSyy = false;
  bool fIsCFCHS = false;
  bool fIsCFSHS = false;
  bool fIsCFRHS = false;
  bool fIsCFRHSyy = false;
  mutable std::string fInfoLine;
  std::string fDimLine;
  std::string fShearAreaDesc;

 private:
  std::string BuildName() const;
};

class TStlSection : public TBaseStlSection {
 public:
  // Allowable compressive bending stress (BS 449-2 Tables 3 and 4) at L/ry = Lryy, N/mm2.
  // Raises EPbcOutsideTable (steel/AllowableStresses.h) when D/T lies outside 5 ... 50.
  double GetPbc(double Lryy, TStlGrade Gr, TStlTable Table) const;

  // Successor in each ordered list of the catalogue (the soCheck entry stays null).
  std::array<TStlSection*, 4> Next{};

 protected:
  std::string GetInfoLine() const override;
};
