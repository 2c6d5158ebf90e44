#pragma once
// A text page's sheet window: its content kind, help context and the "&Text" menu and popup
// lines of its kind (edit, print, link, convert, and for a user text page save as and load).
class TViewer;
class TTextPage;

void ApplyTextPageViewer(TViewer& viewer, const TTextPage& page);
