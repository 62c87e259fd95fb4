// Breaking an artistic text into texts of its own, and joining texts into
// one, each as one undo step. The characters keep their attributes and stay
// where they were drawn.
#pragma once

class CDrawlibDoc;

namespace TextPieces {

// One selected artistic text of two or more lines breaks into its lines;
// one of a single line into its words (the blanks between them go).
bool CanBreakApart(CDrawlibDoc& document);
bool BreakApart(CDrawlibDoc& document);

// Two or more selected artistic texts, none a clone, on a path or a part of
// an effect, all turned alike, join into the topmost one (the others follow
// it in reading order, a line each); the joined text is selected.
bool CanCombine(CDrawlibDoc& document);
bool Combine(CDrawlibDoc& document);

}  // namespace TextPieces
