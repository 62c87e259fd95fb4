// Step-and-repeat settings of the document engine, stored as their numbers.
#pragma once

// TODO: the engine's step-and-repeat transaction (platform/Transaction)
// owns these types; move them there when it is built.
namespace TransactionStepRepeat {
enum EMode : int {};
enum EDirectionX : int {};
enum EDirectionY : int {};
}  // namespace TransactionStepRepeat
