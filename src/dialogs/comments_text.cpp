/*
 * Converts in both directions between a QTextDocument and the TRtfDocument notes.
 * NotesFromTextDocument makes each block, and each separator inside a fragment, a paragraph, and
 * each fragment a run whose format comes from RunFormat. SetTextDocumentNotes rebuilds the
 * document paragraph by paragraph, taking the formats from CharFormat.
 */
#include "dialogs/comments_text.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

namespace {

// Sizes are kept in half points: 8 points gives 16 and 10.5 gives 21. A missing family or size
// falls back to the default font; a size of zero or less uses kRtfDefaultHalfPoints.
TRtfCharFormat RunFormat(const QTextCharFormat& format, const QFont& defaultFont) {
  TRtfCharFormat run;
  run.Bold = format.fontWeight() > QFont::Medium;
  run.Italic = format.fontItalic();
  run.Underline = format.fontUnderline();
  const QStringList families = format.fontFamilies().toStringList();
  run.FontName = (families.isEmpty() ? defaultFont.family() : families.first()).toStdString();
  const double points = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : defaultFont.pointSizeF();
  run.HalfPoints = points > 0 ? qRound(points * 2) : kRtfDefaultHalfPoints;
  return run;
}

// The family and size are set only when present, so a run without them takes the document's
// default font. 21 half points becomes 10.5 points.
QTextCharFormat CharFormat(const TRtfCharFormat& run) {
  QTextCharFormat format;
  format.setFontWeight(run.Bold ? QFont::Bold : QFont::Normal);
  format.setFontItalic(run.Italic);
  format.setFontUnderline(run.Underline);
  if (!run.FontName.empty()) format.setFontFamilies(QStringList{QString::fromStdString(run.FontName)});
  if (run.HalfPoints > 0) format.setFontPointSize(run.HalfPoints / 2.0);
  return format;
}

}  // namespace

TRtfDocument NotesFromTextDocument(const QTextDocument& document) {
  TRtfDocument notes;
  const QFont defaultFont = document.defaultFont();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    // Every block opens a paragraph, even an empty one, so blank lines are kept.
    notes.Paragraphs.emplace_back();
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid()) continue;
      const TRtfCharFormat format = RunFormat(fragment.charFormat(), defaultFont);
      const QString text = fragment.text();
      QString piece;
      for (QChar c : text) {
        // A fragment is split at each separator: "ab", separator, "cd" gives a run "ab" that ends
        // the paragraph and a run "cd" that opens the next one, both in the same format. Object
        // replacement characters are dropped.
        if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
          notes.Paragraphs.back().Runs.push_back(TRtfRun{format, piece.toStdString()});
          notes.Paragraphs.emplace_back();
          piece.clear();
        } else if (c != QChar::ObjectReplacementCharacter) {
          piece += c;
        }
      }
      notes.Paragraphs.back().Runs.push_back(TRtfRun{format, piece.toStdString()});
    }
  }
  notes.Normalise();
  return notes;
}

void SetTextDocumentNotes(QTextDocument& document, const TRtfDocument& notes) {
  document.clear();
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  bool first = true;
  for (const TRtfParagraph& paragraph : notes.Paragraphs) {
    // A cleared document already holds one empty block, so only the later paragraphs insert a
    // block.
    if (!first) cursor.insertBlock();
    first = false;
    // The block takes the first run's format, so the caret in that block types in the paragraph's
    // first style.
    if (!paragraph.Runs.empty()) cursor.setBlockCharFormat(CharFormat(paragraph.Runs.front().Format));
    for (const TRtfRun& run : paragraph.Runs) cursor.insertText(QString::fromStdString(run.Text), CharFormat(run.Format));
  }
  cursor.endEditBlock();
}
