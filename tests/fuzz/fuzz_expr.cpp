// The expression evaluator: any text, as typed or as read from a file, is evaluated or
// refused with an error code, never more; a value given is a finite number.
#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/expr/Evaluate.h"
#include "platform/codec/Win1252.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::string_view raw = txfuzz::Bytes(data + 1, size - 1);
  // The first byte picks raw bytes (any UTF-8, broken or not) or a file's Windows-1252 text.
  const std::string text = (data[0] & 1) ? txp::DecodeWin1252(raw) : std::string(raw);

  const TEvalOutcome r = TryEvaluate(text);
  if (r.Ok() && !std::isfinite(r.value)) txfuzz::Broken("an evaluation gave a value that is not finite");
  if (!r.Ok() && r.message.empty()) txfuzz::Broken("an error without a message");

  // No corrector is installed: Evaluate gives 0 and the error, and leaves the text as it was.
  std::string xp = text;
  TEvalOutcome outcome;
  const double v = Evaluate(xp, 0, &outcome);
  if (!outcome.Ok() && v != 0) txfuzz::Broken("a refused text gave a value");
  if (xp != text) txfuzz::Broken("the text changed without a correction");

  (void)ExprLabel(text);
  (void)IsNumber(text);
  (void)IsExpression(text);
  (void)ExprErrorFlags(text);
  std::string prepared = text;
  PrepareExpression(prepared);
  (void)StripExpression(text);
  std::string lowered = text;
  LowerCaseExponent(lowered);
  return 0;
}
