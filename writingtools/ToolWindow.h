// The writing tools' window, headless: each word a tool reports is a modal
// question printed with its offers and answered from the console's queue:
// "answer ok" takes the first offer, "answer no" skips the word, "answer
// cancel" (or none) closes the tool.
#pragma once

#include "WritingToolsApi/WritingToolsApi.h"

IWtToolWindow& HeadlessToolWindow();
