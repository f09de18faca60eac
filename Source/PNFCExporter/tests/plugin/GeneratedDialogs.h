#pragma once
// Runs each generated dialog class modally; each is defined beside its class, where
// the generated header can be included.

void RunEveryTypeDialog();
void RunContainersDialog();
void RunEmptyDialog();
