// The automation class "CommentTarget"; its properties and methods come with its subsystem.
#pragma once

#include "Automation/ObjectModel/coQZDispatchObject.h"

class coQZCommentTarget : public coQZDispatchObject<coQZCommentTarget> {};
