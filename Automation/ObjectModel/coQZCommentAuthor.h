// The automation class "CommentAuthor"; its properties and methods come with its subsystem.
#pragma once

#include "Automation/ObjectModel/coQZDispatchObject.h"

class coQZCommentAuthor : public coQZDispatchObject<coQZCommentAuthor> {};
