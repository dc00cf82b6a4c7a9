#pragma once

#include "BindingVocabulary.h"

// What the binding names of a model version select in this program, taken from the tables
// that resolve them when communication starts: the workspaces' page tables (only rows with
// a page class count), the device-type features of model selection and the device
// protocols. The configuration check holds installation files against it.
BindingVocabulary ProgramBindingVocabulary();
