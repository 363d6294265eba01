#pragma once

#include "bank/draw/QuestionDraw.h"

class RandomSource;

// Draws count questions of exam (1..3) from the question bank and stores them in tblRandom
// as rows sl_no 1..count in drawing order. tblRandom is emptied first and stays empty when
// the draw is refused; the caller shows QuestionDraw::refusalMessage() then. The random
// source is reseeded from the clock at every draw. Bank failures throw AppError.
QuestionDraw::Result DrawQuestions(const QString &bankFile, int exam, qsizetype count,
                                   RandomSource &random);
