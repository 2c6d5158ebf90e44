#pragma once
// The project-field lines of the project file ("jt1" .. "jt4"): how a field's value is
// written so that it comes back exactly as it was, and how both forms are read.
//
// The plain form "jt<n> [caption]=value" writes every ";" as "¬" (a ";" would split the
// line when it is read) and is read with the blanks at the ends of the value removed (as
// every field is) and every "¬" turned back into ";". That form cannot carry a "¬" of the
// value itself, nor blanks at its ends, so a value holding either is written in the
// protected form "jt<n>% [caption]=value", in which "%", ";" and "¬" are written as "%25",
// "%3B" and "%AC", each blank at its ends as "%" and its Windows-1252 byte ("%20", "%09",
// "%A0"), and nothing else is changed. Files holding only the plain form read as they
// always did.
#include <string>

// The line of project field n (1..4) with its caption and value.
std::string ProjectFieldLine(int n, const std::string& caption, const std::string& value);
// The value carried by a project-field line (either form); the text after the first "=".
std::string ProjectFieldLineValue(const std::string& line);
