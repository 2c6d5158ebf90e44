#pragma once
// The standard-notes strip beside a design or bearing page's notes field: the titles of the
// library's text notes, "Use this note" (the notes become the chosen note), "Add this note"
// (its lines go after them) and the large editor, whose result replaces the notes. The
// field's own change signal reports every change to the page.
#include <QWidget>
#include <functional>
#include <string>

class QComboBox;
class QPlainTextEdit;
class QPushButton;

class TStdNotesBar : public QWidget {
  Q_OBJECT
 public:
  // caption gives the large editor's caption when it opens.
  // The buttons' words carry their access keys; two strips shown together take other keys.
  TStdNotesBar(QPlainTextEdit* notes, std::function<std::string()> caption, const QString& editorText,
               QWidget* parent = nullptr, const QString& useText = QStringLiteral("Use t&his note"),
               const QString& addText = QStringLiteral("Add this &note"));

  // The titles again from the library; the buttons are enabled only when it holds a note.
  void Fill();
  // The whole strip follows the notes field (an end of type none has neither).
  void SetUsable(bool usable);

  QComboBox* List() const { return list_; }
  QPushButton* UseButton() const { return use_; }
  QPushButton* AddButton() const { return add_; }
  QPushButton* EditorButton() const { return editor_; }

  void UseNote(bool append);
  void OpenEditor();

 private:
  QPlainTextEdit* notes_;
  std::function<std::string()> caption_;
  bool usable_ = true;
  QComboBox* list_ = nullptr;
  QPushButton* use_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* editor_ = nullptr;
};
