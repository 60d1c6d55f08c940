#pragma once

// Every record that travels between the two threads.

#include "tarvel/messages/MessagesInfos.h"
#include "tarvel/messages/MessagesJeu.h"
#include "tarvel/messages/MessagesJoueur.h"
#include "tarvel/messages/MessagesPerso.h"
