<?php
function complete() {}
function open() {
  if (1) {
    return 2;
