#pragma once
// Between the comments editor's QTextDocument and the notes of the comment
// files: a block is a paragraph, a fragment a run with its bold, italic,
// underline, font family and point size. A line break inside a block (Shift
// Enter) starts a paragraph; embedded objects (pictures) are not notes.
#include "storage/rtf_document.h"

class QTextDocument;

TRtfDocument NotesFromTextDocument(const QTextDocument& document);
// Replaces the document's contents with the notes; a run without a font or
// size takes the document's default font.
void SetTextDocumentNotes(QTextDocument& document, const TRtfDocument& notes);
