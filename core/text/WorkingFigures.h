#pragma once
// Figures of printed working that must agree with the verdict or the result beside them.
#include <functional>
#include <string>
#include <vector>

// FloatToStrDec(Decimals, no thousands, X), with as many more decimals (up to 6) as it takes
// for a value above Limit to read above it: a figure refused for exceeding a limit never
// reads as the limit itself (180.27 against 180 gives "180.3" where 0 decimals give "180").
std::string FixedAbove(double X, double Limit, int Decimals);

// One factor of a line of working ("a x b/c = r"): its value and the fewest decimals it is
// printed with.
struct TWorkingFactor {
  double value;
  int decimals;
};

// The decimals to print each factor with so that the working multiplies out as printed: the
// line worked (by work) from the factors as printed gives, to resultDecimals decimals, the
// result printed (result, the value the check used). Factors that their decimals round take
// the fewest further places in all that do it (up to four each); a factor they hold exactly
// keeps its decimals; when nothing does it, every rounded factor takes four more.
std::vector<int> WorkingDecimals(const std::vector<TWorkingFactor>& factors,
                                 const std::function<double(const std::vector<double>&)>& work, double result,
                                 int resultDecimals);

// The decimals of SigFig34Str(X) (SigFig3Str below 100 and from 250, else SigFig4Str);
// DecimalsFor gives those of SigFig3Str.
int SigFig34Decimals(double X);
// The decimals of SigFig4Str(X).
int SigFig4Places(double X);
