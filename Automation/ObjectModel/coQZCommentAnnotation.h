// The automation class "CommentAnnotation"; its properties and methods come with its subsystem.
#pragma once

#include "Automation/ObjectModel/coQZDispatchObject.h"

class coQZCommentAnnotation : public coQZDispatchObject<coQZCommentAnnotation> {};
