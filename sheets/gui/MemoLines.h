#pragma once
// The lines of a plain-text memo as the program keeps them (UTF-8, one string a line).
#include <string>
#include <vector>

class QPlainTextEdit;

// No text gives no lines (not one empty line).
std::vector<std::string> MemoLines(const QPlainTextEdit* memo);
void SetMemoLines(QPlainTextEdit* memo, const std::vector<std::string>& lines);
