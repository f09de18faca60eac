#pragma once
// A plug-in's own resource IDs; the generated dialogs need none of them.
