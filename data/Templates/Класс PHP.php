<?php

declare(strict_types=1);

namespace App;

/**
 * Описание класса.
 */
final class NewClass
{
    public function __construct(
        private string $name,
    ) {
    }

    public function getName(): string
    {
        return $this->name;
    }
}
